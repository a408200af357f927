/*
 * Frees SDL objects when their owning handles let go: overload resolution on the pointer type
 * picks the matching SDL or SDL_ttf call.
 */
#include "engine/render/SdlHandles.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}
// SDL frees a renderer's textures along with it, so texture handles must be released before this
// runs.
void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}
void SdlDeleter::operator()(SDL_Cursor* cursor) const {
    SDL_FreeCursor(cursor);
}
// Must run before TTF_Quit.
void SdlDeleter::operator()(_TTF_Font* font) const {
    TTF_CloseFont(font);
}

}  // namespace engine
