// A rectangle of `size` around `offset`, in the object's local space.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    TB_COMPONENT(BoxCollider2D)
  public:
    Vector2 size{1.0f, 1.0f};

    void BuildShape(ColliderShape& out) const override;

  protected:
    bool ShapeFieldsChanged() const override { return size != builtSize_; }
    void RememberShape() override { builtSize_ = size; }

  private:
    Vector2 builtSize_{1.0f, 1.0f};
};

}  // namespace engine
