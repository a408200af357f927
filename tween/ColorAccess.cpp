/*
 * Ties a tween to one colour field of an object, then reads and writes it in place. Bind chooses
 * the component and records its kind; Get and Set reach the field through Resolve, which looks the
 * component up again on every call. Before a successful Bind, and once the component is gone, both
 * return false.
 */
#include "tween/ColorAccess.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace tween {
namespace {

engine::Component* FindKind(engine::GameObject& object, ColorTarget kind) {
    switch (kind) {
        case ColorTarget::Sprite:
            return object.GetComponent<engine::SpriteRenderer>();
        case ColorTarget::Image:
            return object.GetComponent<engine::Graphic>();
        case ColorTarget::Material:
            return object.GetComponent<engine::Renderer>();
        case ColorTarget::Auto:
            break;
    }
    return nullptr;
}

}  // namespace

bool ColorBinding::Bind(engine::GameObject& object, ColorTarget target) {
    // Cleared first, so a failed Bind does not leave an earlier binding in use.
    component_ = nullptr;
    const ColorTarget order[] = {ColorTarget::Sprite, ColorTarget::Image, ColorTarget::Material};
    for (ColorTarget kind : order) {
        // Auto tries all three kinds in order; a named target skips the other two, with no
        // fallback.
        if (target != ColorTarget::Auto && kind != target) continue;
        if (engine::Component* found = FindKind(object, kind)) {
            component_ = found;
            kind_ = kind;
            return true;
        }
    }
    return false;
}

engine::Color* ColorBinding::Resolve() const {
    engine::Component* component = component_.Get();
    if (!component) return nullptr;
    // The casts rely on Bind having set kind_ together with component_.
    switch (kind_) {
        case ColorTarget::Sprite:
            return &static_cast<engine::SpriteRenderer*>(component)->color;
        case ColorTarget::Image:
            return &static_cast<engine::Graphic*>(component)->color;
        case ColorTarget::Material:
            return &static_cast<engine::Renderer*>(component)->materialColor;
        case ColorTarget::Auto:
            break;
    }
    return nullptr;
}

// Leaves out unchanged when it returns false.
bool ColorBinding::Get(engine::Color& out) const {
    const engine::Color* color = Resolve();
    if (color) out = *color;
    return color != nullptr;
}

bool ColorBinding::Set(const engine::Color& value) const {
    engine::Color* color = Resolve();
    if (color) *color = value;
    return color != nullptr;
}

}  // namespace tween
