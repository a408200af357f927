/*
 * Owns the software renderer with the surface it draws into, and keeps a list of the objects
 * holding textures made by that renderer. Creating a target first tears down the old one, which
 * asks each listed object to release its textures before the renderer goes. The raw pointers
 * handed out by Graphics are set only once both parts exist, so a failed creation leaves them
 * null.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/SdlHandles.h"

namespace engine {
namespace {

// The renderer draws into the surface. It is declared second so that it is destroyed first, as
// members go in reverse order.
struct Target {
    SurfacePtr surface;
    RendererPtr renderer;
};

Target& CurrentTarget() {
    static Target target;
    return target;
}

// Never destroyed: cached textures may outlive every other static at exit.
std::vector<RendererResource*>& Tracked() {
    static auto* tracked = new std::vector<RendererResource*>();
    return *tracked;
}

}  // namespace

RendererResource::~RendererResource() {
    if (tracked_) std::erase(Tracked(), this);
}

void RendererResource::TrackRendererCopies() {
    // The flag keeps an object from being listed twice, so owners may call this for each texture
    // they make.
    if (tracked_) return;
    tracked_ = true;
    Tracked().push_back(this);
}

bool Graphics::CreateTarget(int width, int height) {
    DestroyTarget();
    Target& target = CurrentTarget();
    target.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target.surface) {
        Log::Error(std::string("cannot create a ") + std::to_string(width) + "x" + std::to_string(height) +
                   " drawing surface: " + SDL_GetError());
        return false;
    }
    target.renderer.reset(SDL_CreateSoftwareRenderer(target.surface.get()));
    if (!target.renderer) {
        Log::Error(std::string("cannot create the software renderer: ") + SDL_GetError());
        target.surface.reset();
        return false;
    }
    SDL_SetRenderDrawBlendMode(target.renderer.get(), SDL_BLENDMODE_BLEND);
    surface_ = target.surface.get();
    renderer_ = target.renderer.get();
    return true;
}

void Graphics::DestroyTarget() {
    // Textures belong to their renderer: free them first, through their owners.
    std::vector<RendererResource*> tracked;
    // Taking the list away first leaves the shared one empty, so an object that registers or
    // unregisters during its release cannot disturb the loop below.
    tracked.swap(Tracked());
    for (RendererResource* resource : tracked) {
        // Cleared so that the object can register again once it holds textures of the next
        // renderer.
        resource->tracked_ = false;
        resource->ReleaseRendererCopies();
    }
    Target& target = CurrentTarget();
    target.renderer.reset();
    target.surface.reset();
    renderer_ = nullptr;
    surface_ = nullptr;
}

bool Graphics::SavePng(const std::string& path) {
    if (!surface_) {
        Log::Error("screenshot " + path + ": nothing was drawn");
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::Error("screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
