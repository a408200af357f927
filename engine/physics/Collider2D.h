// Base of the 2D trigger colliders. While live (its object active and itself enabled) a
// collider has a body in the physics world that follows its object's world transform at every
// fixed step; shape fields changed at run time take effect at the next fixed step. Trigger
// contacts call OnTriggerEnter2D / OnTriggerExit2D on every component of both objects.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

struct ColliderShape;

class Collider2D : public Component {
    TB_COMPONENT(Collider2D)
  public:
    ~Collider2D() override;

    // Contacts are reported for pairs in which at least one collider is a trigger.
    bool isTrigger = false;
    // Centre of the shape in the object's local space.
    Vector2 offset{0.0f};

    // World box around the shape as its object stands now (z: the object's, no depth).
    engine::Bounds Bounds() const;
    // Whether the shape, as its object stands now, contains the world point.
    bool OverlapPoint(Vector2 worldPoint) const;

    // The local shape with `offset` applied, before the object's transform.
    virtual void BuildShape(ColliderShape& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    Collider2D() = default;
    // Whether the subclass's own shape fields differ from those last built; RememberShape
    // records them as built.
    virtual bool ShapeFieldsChanged() const = 0;
    virtual void RememberShape() = 0;

  private:
    friend class PhysicsWorld;
    bool ShapeChanged() const {
        return offset != builtOffset_ || isTrigger != builtTrigger_ || ShapeFieldsChanged();
    }
    void MarkShapeBuilt() {
        builtOffset_ = offset;
        builtTrigger_ = isTrigger;
        RememberShape();
    }

    Vector2 builtOffset_{0.0f};
    bool builtTrigger_ = false;
    int slot_ = -1;                // entry in the physics world while live
    std::uint32_t contactId_ = 0;  // registration number, 0 when not in the world
};

}  // namespace engine
