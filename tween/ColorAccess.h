// Which colour a colour tween changes: a sprite's colour, a UI graphic's colour or a renderer's
// material colour, found on the tweened object when the tween starts.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace tween {

enum class ColorTarget {
    Auto,      // the sprite colour, else the UI graphic colour, else the material colour
    Sprite,    // a SpriteRenderer's colour
    Image,     // a UI Graphic's colour (image or text)
    Material,  // a Renderer's material colour, multiplied with the sprite colour when drawn
};

// One component's colour of one kind; empty once the component is gone.
class ColorBinding {
  public:
    // The first component of `object` that carries a colour of that kind; false when none does.
    bool Bind(engine::GameObject& object, ColorTarget target);
    bool Get(engine::Color& out) const;
    bool Set(const engine::Color& color) const;

  private:
    engine::Color* Resolve() const;

    engine::Ref<engine::Component> component_;
    ColorTarget kind_ = ColorTarget::Auto;
};

}  // namespace tween
