// One or more closed outlines ("paths") of points in the object's local space, `offset` added.
// Concave outlines are split into convex pieces when the shape is built.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
    TB_COMPONENT(PolygonCollider2D)
  public:
    std::vector<std::vector<Vector2>> paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};

    int PathCount() const { return static_cast<int>(paths.size()); }
    // New paths are empty; extra paths are dropped.
    void SetPathCount(int count);
    // An empty list for an index out of range.
    const std::vector<Vector2>& GetPath(int index) const;
    // Grows the path count when index is past the end; a negative index is ignored.
    void SetPath(int index, std::vector<Vector2> points);
    // The first path.
    const std::vector<Vector2>& Points() const { return GetPath(0); }
    void SetPoints(std::vector<Vector2> points) { SetPath(0, std::move(points)); }

    void BuildShape(ColliderShape& out) const override;

  protected:
    bool ShapeFieldsChanged() const override { return paths != builtPaths_; }
    void RememberShape() override { builtPaths_ = paths; }

  private:
    std::vector<std::vector<Vector2>> builtPaths_;
};

}  // namespace engine
