/*
 * Computes a node's size and position from its anchors and its parent's rectangle on every call,
 * with nothing cached. GetRect asks the parent for its rectangle, which asks its own parent, up to
 * the first node without a RectTransform above it.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"

namespace engine {

TB_REGISTER(RectTransform, Transform) {
    r.Field("anchorMin", &RectTransform::anchorMin);
    r.Field("anchorMax", &RectTransform::anchorMax);
    r.Field("pivot", &RectTransform::pivot);
    r.Field("anchoredPosition", &RectTransform::anchoredPosition);
    r.Field("sizeDelta", &RectTransform::sizeDelta);
}

bool RectTransform::ParentRect(Rect& out) const {
    const Transform* parent = Parent();
    const auto* parentRect = AsRectTransform(parent);
    if (!parentRect) return false;
    out = parentRect->GetRect();
    return true;
}

Rect RectTransform::GetRect() const {
    Vector2 size = sizeDelta;
    Rect parent;
    if (ParentRect(parent)) size += (anchorMax - anchorMin) * parent.Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The pivot's place in the parent's space: between the anchors (weighted by the pivot), plus
// the anchored position. A layout root keeps its anchored position as its local position.
Vector3 RectTransform::LocalPosition() const {
    Rect parent;
    if (!ParentRect(parent)) return {anchoredPosition, localZ};
    const Vector2 anchorLow = parent.Min() + anchorMin * parent.Size();
    const Vector2 anchorHigh = parent.Min() + anchorMax * parent.Size();
    const Vector2 reference = anchorLow + (anchorHigh - anchorLow) * pivot;
    return {reference + anchoredPosition, localZ};
}

// Moving the anchored position by the difference is enough, as the local position changes one for
// one with it.
void RectTransform::SetLocalPosition(const Vector3& position) {
    const Vector3 current = LocalPosition();
    anchoredPosition += Vector2(position) - Vector2(current);
    localZ = position.z;
}

// Solves GetRect for sizeDelta: 180 wanted across a stretched parent of 200 stores -20.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect parent;
    const float parentSize = ParentRect(parent) ? parent.Size()[axis] : 0.0f;
    sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect rect = GetRect();
    corners[0] = TransformPoint({rect.x, rect.y, 0.0f});
    corners[1] = TransformPoint({rect.x, rect.y + rect.height, 0.0f});
    corners[2] = TransformPoint({rect.x + rect.width, rect.y + rect.height, 0.0f});
    corners[3] = TransformPoint({rect.x + rect.width, rect.y, 0.0f});
}

}  // namespace engine
