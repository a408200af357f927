// Takes the frame's vertex lists and draws them. Runs of triangles that share a texture and a
// clip rectangle go to one SDL_RenderGeometry call. A quad that stands square to the screen
// with one colour is drawn by SDL's blitter instead: SDL 2.26's software triangle rasteriser
// takes fifteen times as long for the same pixels (later SDL versions do the same internally).
#pragma once

#include <optional>
#include <span>
#include <vector>

#include <SDL_render.h>

#include "engine/core/Math.h"

namespace engine {

// An SDL vertex from a pixel position (SDL's top-left origin), a colour and a texture point.
SDL_Vertex MakeVertex(float x, float y, const Color& color, float u, float v);

class DrawBatch {
  public:
    explicit DrawBatch(SDL_Renderer* renderer);
    ~DrawBatch();
    DrawBatch(const DrawBatch&) = delete;
    DrawBatch& operator=(const DrawBatch&) = delete;

    // Clip rectangle in SDL pixels (top-left origin); none draws everywhere.
    void SetClip(const std::optional<SDL_Rect>& clip);
    // A triangle list (three vertices each); a quad is written as (a, b, c, a, c, d).
    void AddTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices);
    void Flush();

    int DrawCalls() const { return drawCalls_; }

  private:
    void UseTexture(SDL_Texture* texture);
    // Draws the quad (a, b, c, d) with the blitter when it stands square with one colour.
    bool BlitQuad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d);
    void AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    float textureWidth_ = 0.0f;
    float textureHeight_ = 0.0f;
    std::optional<SDL_Rect> clip_;
    // Shared by every batch, so frames reuse one buffer.
    std::vector<SDL_Vertex>& vertices_;
    int drawCalls_ = 0;
};

}  // namespace engine
