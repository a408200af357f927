#include "engine/render/DrawBatch.h"

#include <algorithm>

namespace engine {
namespace {

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// SDL 2.26's software renderer overflows 32-bit sums on textured triangles whose screen area
// times their texel coordinates is large (a full-screen backdrop from a big atlas crashes it).
// Such triangles are split until each stays well below the limit measured on this machine.
constexpr double kTexturedTriangleBudget = double(1 << 27);
constexpr int kMaxSplits = 8;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mix = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return SDL_Vertex{
        SDL_FPoint{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
        SDL_Color{mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                  mix(a.color.a, b.color.a)},
        SDL_FPoint{(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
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
        int width = 0, height = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        textureWidth_ = static_cast<float>(width);
        textureHeight_ = static_cast<float>(height);
    }
    if (!texture) {
        vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
        return;
    }
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
        AddTriangle(vertices[i], vertices[i + 1], vertices[i + 2], 0);
}

void DrawBatch::AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    const float width = std::max({a.position.x, b.position.x, c.position.x}) -
                        std::min({a.position.x, b.position.x, c.position.x});
    const float height = std::max({a.position.y, b.position.y, c.position.y}) -
                         std::min({a.position.y, b.position.y, c.position.y});
    const float texels = std::max({a.tex_coord.x * textureWidth_, b.tex_coord.x * textureWidth_,
                                   c.tex_coord.x * textureWidth_, a.tex_coord.y * textureHeight_,
                                   b.tex_coord.y * textureHeight_, c.tex_coord.y * textureHeight_});
    if (depth >= kMaxSplits || double(width) * height * (texels + 1.0) <= kTexturedTriangleBudget) {
        vertices_.insert(vertices_.end(), {a, b, c});
        return;
    }
    const SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    AddTriangle(a, ab, ca, depth + 1);
    AddTriangle(ab, b, bc, depth + 1);
    AddTriangle(ca, bc, c, depth + 1);
    AddTriangle(ab, bc, ca, depth + 1);
}

void DrawBatch::Flush() {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace engine
