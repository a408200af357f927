#include "engine/render/DrawBatch.h"

#include <algorithm>

namespace engine {
namespace {

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

}  // namespace

SDL_Vertex MakeVertex(float x, float y, const Color& color, float u, float v) {
    return SDL_Vertex{SDL_FPoint{x, y},
                      SDL_Color{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                      SDL_FPoint{u, v}};
}

DrawBatch::~DrawBatch() {
    Flush();
    if (clip_) SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawBatch::SetClip(const std::optional<SDL_Rect>& clip) {
    if (SameClip(clip, clip_)) return;
    Flush();
    clip_ = clip;
    SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
}

void DrawBatch::AddTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices) {
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void DrawBatch::Flush() {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace engine
