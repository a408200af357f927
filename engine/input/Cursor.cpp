/*
 * Swaps the mouse picture through SDL and keeps the cursor object being shown alive.
 */
#include "engine/input/Cursor.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The cursor SDL shows must outlive its use; it is freed when replaced.
CursorPtr& Shown() {
    // The holder is never destroyed, so no cursor is freed during static destruction at exit.
    static auto* cursor = new CursorPtr();
    return *cursor;
}

}  // namespace

void Cursor::SetCursor(const Texture* texture, Vector2 hotspot) {
    if (texture == current_) return;
    current_ = texture;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (!texture) {
        // The system arrow goes up first, so the old cursor is no longer shown when freed.
        SDL_SetCursor(SDL_GetDefaultCursor());
        Shown().reset();
        return;
    }
    SDL_Surface* pixels = texture->Pixels();
    if (!pixels) return;
    CursorPtr cursor(SDL_CreateColorCursor(pixels, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y)));
    if (!cursor) {
        Log::Warning("cursor " + texture->Name() + ": " + SDL_GetError());
        return;
    }
    SDL_SetCursor(cursor.get());
    Shown() = std::move(cursor);
}

}  // namespace engine
