/*
 * Draws a frame by running a sorted list of passes over one shared DrawBatch. The world's
 * renderers are split between two passes, one below and one above the user interface, which static
 * initialisation registers along with the frame hook. DrawFrame may run the passes twice: the
 * first run also collects textures whose pictures are not decoded yet, and the second redraws the
 * frame once they are.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct OrderedPass {
    int order = 0;
    RenderSystem::Pass pass;
};

std::vector<OrderedPass>& Passes() {
    static std::vector<OrderedPass> passes;
    return passes;
}

void DrawRenderers(DrawBatch& batch, bool overCanvases) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Kept between calls to reuse its memory; it is refilled from scratch for each pass.
    static std::vector<Renderer*> sorted;
    sorted.clear();
    for (Renderer* renderer : Renderer::Enabled())
        if (renderer->drawOverCanvases == overCanvases) sorted.push_back(renderer);
    Renderer::SortForDrawing(sorted);
    // The camera yields pixels counted from the bottom left, and the left-hand matrix then turns
    // them into the window's top-left pixels.
    const glm::mat4 worldToPixels = RenderSystem::ScreenToTargetPixels() * camera->WorldToScreenMatrix();
    for (const Renderer* renderer : sorted) renderer->Draw(batch, worldToPixels);
}

// A screen smaller than the window (a portrait game in a landscape window) gets black bars around
// it, covering whatever the world drew beyond its edges.
void CoverOutsideScreen(SDL_Renderer* renderer) {
    const int left = Platform::ScreenLeft(), top = Platform::ScreenTop();
    const int right = left + Platform::ScreenWidth(), bottom = top + Platform::ScreenHeight();
    const int width = Platform::WindowWidth(), height = Platform::WindowHeight();
    if (left == 0 && top == 0 && right == width && bottom == height) return;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // The side bars take the full height and the other two just the width between them, so none
    // overlap. In a 1920x1080 window with a 608 wide screen at left = 656, both side bars are 656
    // wide; the top and bottom ones have no height and are skipped.
    const SDL_Rect bars[] = {{0, 0, left, height},
                             {right, 0, width - right, height},
                             {left, 0, right - left, top},
                             {left, bottom, right - left, height - bottom}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
}

void DrawWorld(DrawBatch& batch) {
    DrawRenderers(batch, false);
}

void DrawOverCanvases(DrawBatch& batch) {
    DrawRenderers(batch, true);
}

[[maybe_unused]] const bool registered = [] {
    RenderSystem::AddPass(0, DrawWorld);
    // After the user interface (order 100).
    RenderSystem::AddPass(200, DrawOverCanvases);
    FrameLoop::AddHook(FramePhase::Render, &RenderSystem::DrawFrame);
    return true;
}();

}  // namespace

void RenderSystem::AddPass(int order, Pass pass) {
    auto& passes = Passes();
    // Finds the place after passes of equal order, so those draw in the order they were added.
    auto at = std::upper_bound(passes.begin(), passes.end(), order,
                               [](int value, const OrderedPass& p) { return value < p.order; });
    passes.insert(at, OrderedPass{order, std::move(pass)});
}

glm::mat4 RenderSystem::ScreenToTargetPixels() {
    const Vector3 screenBottomLeft(static_cast<float>(Platform::ScreenLeft()),
                                   static_cast<float>(Platform::ScreenTop() + Platform::ScreenHeight()),
                                   0.0f);
    // Flips y about the screen's bottom edge: with top = 0 and height = 1080, y = 0 goes to 1080
    // and y = 1080 goes to 0.
    return glm::scale(glm::translate(glm::mat4(1.0f), screenBottomLeft), Vector3(1.0f, -1.0f, 1.0f));
}

void RenderSystem::DrawFrame() {
    SDL_Renderer* renderer = Graphics::Renderer();
    if (!renderer || !enabled_) return;
    // Pictures drawn for the first time are decoded together on worker threads, then the frame
    // is drawn again with them: decoding one after the other was most of the start-up.
    static std::vector<const Texture*> undecoded;
    undecoded.clear();
    Texture::CollectUndecoded(&undecoded);
    DrawPasses(renderer);
    // Collecting ends before the list is used, so the second run does not add to it.
    Texture::CollectUndecoded(nullptr);
    if (!undecoded.empty()) {
        Texture::DecodeTogether(undecoded);
        // The second run clears the target first, so it replaces the incomplete picture instead of
        // blending over it.
        DrawPasses(renderer);
    }
}

void RenderSystem::DrawPasses(SDL_Renderer* renderer) {
    const Camera* camera = Camera::Main();
    const Color clear = camera ? camera->backgroundColor : Color{0.0f, 0.0f, 0.0f, 1.0f};
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(clear.r * 255), static_cast<Uint8>(clear.g * 255),
                           static_cast<Uint8>(clear.b * 255), 255);
    SDL_RenderClear(renderer);
    DrawBatch batch(renderer);
    for (const OrderedPass& pass : Passes()) pass.pass(batch);
    // A clip rectangle left by the last pass would also cut off the black bars.
    batch.SetClip(std::nullopt);
    // SetClip does nothing when no clip was set, so the remaining triangles need this flush. They
    // must be drawn before the bars that cover them and before the calls are counted.
    batch.Flush();
    CoverOutsideScreen(renderer);
    // The bars go straight to the renderer and are not counted. After a frame drawn twice, the
    // count is that of the second run.
    lastDrawCalls_ = batch.DrawCalls();
}

}  // namespace engine
