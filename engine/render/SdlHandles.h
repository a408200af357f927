// Owning handles for SDL objects: each frees its object with the matching SDL call.
#pragma once

#include <memory>

// Wraps SDL and SDL_ttf objects in unique_ptr aliases that share one stateless deleter, whose
// overloads are chosen by pointer type. Forward declarations are enough here because the operators
// are only declared, so including this header does not pull in SDL.
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Window;
struct SDL_Cursor;
// In SDL_ttf, TTF_Font is a typedef of this struct, so the struct tag is what can be forward
// declared.
struct _TTF_Font;

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Cursor* cursor) const;
    void operator()(_TTF_Font* font) const;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using CursorPtr = std::unique_ptr<SDL_Cursor, SdlDeleter>;
using FontPtr = std::unique_ptr<_TTF_Font, SdlDeleter>;

}  // namespace engine
