// The mouse cursor's picture. A component sets it while the pointer hovers its object and
// clears it when the pointer leaves. Without a window the choice is only remembered.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/SdlHandles.h"

namespace engine {

class Texture;

class Cursor {
  public:
    // The texture as the cursor, its hot spot in pixels from the picture's top-left corner;
    // null returns to the system arrow.
    static void SetCursor(const Texture* texture, Vector2 hotspot = {0.0f, 0.0f});
    static const Texture* Current() { return current_; }

  private:
    static inline const Texture* current_ = nullptr;
};

}  // namespace engine
