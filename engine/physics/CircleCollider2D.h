// A circle of `radius` around `offset`, in the object's local space. Under a non-uniform scale
// the radius follows the larger axis.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    TB_COMPONENT(CircleCollider2D)
  public:
    float radius = 0.5f;

    void BuildShape(ColliderShape& out) const override;

  protected:
    bool ShapeFieldsChanged() const override { return radius != builtRadius_; }
    void RememberShape() override { builtRadius_ = radius; }

  private:
    float builtRadius_ = 0.5f;
};

}  // namespace engine
