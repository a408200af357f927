// Layout of a UI node inside its parent's rectangle: anchors, pivot, anchored position, size.
// Its local position follows from these; setting the local position moves the anchored position.
#pragma once

#include "engine/core/Transform.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 Size() const { return {width, height}; }
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
};

class RectTransform : public Transform {
    TB_COMPONENT(RectTransform)
  public:
    RectTransform() { AddRole(kRectTransformRole); }

    Vector3 LocalPosition() const override;
    void SetLocalPosition(const Vector3& position) override;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    float localZ = 0.0f;

    // The rectangle in this node's own space (its pivot at the origin).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Sets the size along one axis whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // The four corners in world space: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 corners[4]) const;

  private:
    // The parent's rectangle in the parent's space, or none for a layout root.
    bool ParentRect(Rect& out) const;
};

// The transform as a RectTransform, or null: what dynamic_cast would give, without its cost.
inline RectTransform* AsRectTransform(Transform* transform) {
    return transform && transform->HasRole(kRectTransformRole) ? static_cast<RectTransform*>(transform)
                                                               : nullptr;
}
inline const RectTransform* AsRectTransform(const Transform* transform) {
    return AsRectTransform(const_cast<Transform*>(transform));
}

}  // namespace engine
