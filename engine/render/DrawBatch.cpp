/*
 * Turns triangle lists into SDL draw calls while keeping the order in which they were added.
 * AddTriangles picks the texture, then tries each recognisable quad as a direct blit and sends
 * everything else to the pending vertex list, splitting large textured triangles on the way.
 * Pending vertices take their texture and clip from the batch's current state, so a change of
 * either, a blit or the destructor flushes them first. That vertex list is one static buffer, so
 * just one batch may be in use at a time.
 */
#include "engine/render/DrawBatch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// SDL 2.26's software renderer overflows 32-bit sums on textured triangles whose screen area
// times their texel coordinates is large (a full-screen backdrop from a big atlas crashes it).
// Such triangles are split until each stays well below the limit measured on this machine.
constexpr double kTexturedTriangleBudget = double(1 << 27);
// Each split makes four triangles, so this depth bounds one input triangle to 4^8 = 65,536 pieces.
constexpr int kMaxSplits = 8;
// Positions closer than this (pixels) count as equal when recognising square quads.
constexpr float kSquareTolerance = 0.01f;

Uint8 ToByte(float channel) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. Clamping first
    // keeps the result within a byte.
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

bool Near(float a, float b) {
    return std::abs(a - b) <= kSquareTolerance;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Compares exactly, without tolerance: it looks for the same corner written twice in a list, not
// for neighbours that happen to be close.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && SameColor(a.color, b.color);
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    // The bytes are promoted to int before adding, so 255 + 255 + 1 does not wrap. The result is
    // the same whichever end comes first, so two triangles sharing an edge get the same colour at
    // its middle.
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

std::vector<SDL_Vertex>& SharedVertices() {
    static std::vector<SDL_Vertex> vertices;
    return vertices;
}

}  // namespace

SDL_Vertex MakeVertex(float x, float y, const Color& color, float u, float v) {
    return SDL_Vertex{SDL_FPoint{x, y},
                      SDL_Color{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                      SDL_FPoint{u, v}};
}

DrawBatch::DrawBatch(SDL_Renderer* renderer) : renderer_(renderer), vertices_(SharedVertices()) {
    // The buffer is emptied but keeps its capacity, which spares later frames the allocation.
    vertices_.clear();
}

DrawBatch::~DrawBatch() {
    // Pending triangles must be drawn while the clip rectangle is still set on the renderer; only
    // then is the clipping lifted.
    Flush();
    if (clip_) SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawBatch::SetClip(const std::optional<SDL_Rect>& clip) {
    if (SameClip(clip, clip_)) return;
    // What is pending was added under the old clip rectangle, so it is drawn before the renderer
    // gets the new one.
    Flush();
    clip_ = clip;
    SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
}

void DrawBatch::UseTexture(SDL_Texture* texture) {
    if (texture == texture_) return;
    // Flush draws with texture_, so it has to run before the member changes.
    Flush();
    texture_ = texture;
    int width = 0, height = 0;
    // The size is kept to turn texture coordinates, which run from 0 to 1, into texels. Without a
    // texture it stays 0 and is not used.
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    textureWidth_ = static_cast<float>(width);
    textureHeight_ = static_cast<float>(height);
}

void DrawBatch::AddTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices) {
    UseTexture(texture);
    std::size_t i = 0;
    // Written as i + 2 rather than size() - 2, which would wrap round on an empty list. One or two
    // leftover vertices at the end are ignored.
    while (i + 2 < vertices.size()) {
        // Six vertices form a quad when the fourth repeats the first and the fifth repeats the
        // third, as in (a, b, c, a, c, d); the sixth is then d. If the blit declines, just the
        // first triangle is taken here and the second comes up in the next round.
        const bool quad = i + 5 < vertices.size() && SameVertex(vertices[i + 3], vertices[i]) &&
                          SameVertex(vertices[i + 4], vertices[i + 2]);
        if (quad && BlitQuad(vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 5])) {
            i += 6;
            continue;
        }
        AddTriangle(vertices[i], vertices[i + 1], vertices[i + 2], 0);
        i += 3;
    }
}

// Returns false when the quad is unsuitable, and the caller must then add it as triangles. True
// means it is dealt with, even if nothing had to be drawn.
bool DrawBatch::BlitQuad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d) {
    if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color) || !SameColor(a.color, d.color))
        return false;
    // a-b and c-d upright, a-d and b-c level, with the texture's axes along the same sides.
    const bool square = Near(a.position.x, b.position.x) && Near(c.position.x, d.position.x) &&
                        Near(a.position.y, d.position.y) && Near(b.position.y, c.position.y) &&
                        a.tex_coord.x == b.tex_coord.x && c.tex_coord.x == d.tex_coord.x &&
                        a.tex_coord.y == d.tex_coord.y && b.tex_coord.y == c.tex_coord.y;
    if (!square) return false;
    const SDL_FRect target{std::min(a.position.x, c.position.x), std::min(a.position.y, b.position.y),
                           std::abs(c.position.x - a.position.x), std::abs(b.position.y - a.position.y)};
    if (target.w <= 0.0f || target.h <= 0.0f) return true;  // nothing to draw
    // The blit goes to the renderer at once, so triangles added earlier must be drawn first or
    // they would end up on top of it.
    Flush();
    ++drawCalls_;
    const SDL_Color& color = a.color;
    if (!texture_) {
        // The fill honours the colour's alpha because Graphics::CreateTarget sets the renderer's
        // draw blend mode.
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &target);
        return true;
    }
    const float u0 = std::min(a.tex_coord.x, c.tex_coord.x), u1 = std::max(a.tex_coord.x, c.tex_coord.x);
    const float v0 = std::min(a.tex_coord.y, b.tex_coord.y), v1 = std::max(a.tex_coord.y, b.tex_coord.y);
    // Texture coordinates become whole texels: u from 0.25 to 0.5 on a texture 256 wide gives x =
    // 64 and w = 64.
    const SDL_Rect source{static_cast<int>(std::lround(u0 * textureWidth_)),
                          static_cast<int>(std::lround(v0 * textureHeight_)),
                          static_cast<int>(std::lround((u1 - u0) * textureWidth_)),
                          static_cast<int>(std::lround((v1 - v0) * textureHeight_))};
    // Texture and screen running opposite ways along an axis is a mirror image.
    int flip = SDL_FLIP_NONE;
    // With a at x = 10 and c at x = 50 but u falling from 1 to 0, the two comparisons differ and
    // the picture is mirrored horizontally.
    if ((c.position.x > a.position.x) != (c.tex_coord.x > a.tex_coord.x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((b.position.y > a.position.y) != (b.tex_coord.y > a.tex_coord.y)) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(texture_, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture_, color.a);
    // The software renderer's mirrored copy goes through a slower path: only mirror images take it.
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, texture_, &source, &target);
    else
        SDL_RenderCopyExF(renderer_, texture_, &source, &target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    // The tint is state of the texture, not of the copy, so it is put back to neutral for whatever
    // draws with the texture next.
    SDL_SetTextureColorMod(texture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture_, 255);
    return true;
}

void DrawBatch::AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    if (!texture_) {
        vertices_.insert(vertices_.end(), {a, b, c});
        return;
    }
    const float width = std::max({a.position.x, b.position.x, c.position.x}) -
                        std::min({a.position.x, b.position.x, c.position.x});
    const float height = std::max({a.position.y, b.position.y, c.position.y}) -
                         std::min({a.position.y, b.position.y, c.position.y});
    // The largest texel coordinate on either axis, whatever the triangle's own extent in the
    // texture: a small piece far into an atlas still counts as costly.
    const float texels = std::max({a.tex_coord.x * textureWidth_, b.tex_coord.x * textureWidth_,
                                   c.tex_coord.x * textureWidth_, a.tex_coord.y * textureHeight_,
                                   b.tex_coord.y * textureHeight_, c.tex_coord.y * textureHeight_});
    // A triangle spanning 1920x1080 pixels with texels up to 2048 scores about 4.2 billion against
    // a budget of 134 million. Each split quarters the area, so even a piece that keeps the
    // largest texel fits after three: 240 x 135 x 2049 is about 66 million. The added 1 keeps the
    // area counting when the texel coordinates are 0.
    if (depth >= kMaxSplits || double(width) * height * (texels + 1.0) <= kTexturedTriangleBudget) {
        vertices_.insert(vertices_.end(), {a, b, c});
        return;
    }
    // Cutting at the edge midpoints gives three corner pieces and a middle one, each with half the
    // width and height. Positions, colours and texture points are halved alike, so the pieces
    // together show the same picture.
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
