/*
 * Places the active children of a node in a row or column by writing their anchors, size and
 * position. Enabled groups keep themselves in a shared list, which RebuildAll walks in the order
 * they were enabled. Rebuild moves a cursor along the main axis and aligns each child separately
 * on the cross axis.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/reflect/Register.h"

namespace engine {

TB_REGISTER(LayoutGroup, Component) {
    r.Field("padding", &LayoutGroup::padding);
    r.Field("spacing", &LayoutGroup::spacing);
    r.Field("childAlignment", &LayoutGroup::childAlignment);
}

TB_REGISTER(HorizontalLayoutGroup, LayoutGroup) {}
TB_REGISTER(VerticalLayoutGroup, LayoutGroup) {}

std::vector<LayoutGroup*>& LayoutGroup::EnabledList() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

void LayoutGroup::OnEnable() {
    EnabledList().push_back(this);
}

void LayoutGroup::OnDisable() {
    std::erase(EnabledList(), this);
}

// The list must not change during this loop: enabling or disabling a group would invalidate its
// iterators.
void LayoutGroup::RebuildAll() {
    for (LayoutGroup* group : EnabledList()) group->Rebuild();
}

void LayoutGroup::Rebuild() {
    const auto* self = AsRectTransform(GetTransform());
    if (!self) return;
    const Rect area = self->GetRect();
    const float left = padding.x, right = padding.y, top = padding.z, bottom = padding.w;
    const int main = Horizontal() ? 0 : 1;
    const int cross = 1 - main;
    const float crossFraction =
        Horizontal() ? VerticalFraction(childAlignment) : HorizontalFraction(childAlignment);
    const float crossLow = cross == 0 ? area.x + left : area.y + bottom;
    const float crossSpace = cross == 0 ? area.width - left - right : area.height - top - bottom;

    // Children are placed by their own rect in this node's space, so anchors collapse to a point.
    float cursor = Horizontal() ? area.x + left : area.y + area.height - top;
    for (const auto& child : GetGameObject()->Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rect = AsRectTransform(child->GetTransform());
        if (!rect) continue;
        // Read before the anchors change, since the size can depend on them. Once the anchors meet
        // in a point, sizeDelta alone holds the size.
        const Vector2 size = rect->GetRect().Size();
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->sizeDelta = size;
        Vector2 position;
        if (Horizontal()) {
            // With the cursor at 0, width 40, pivot 0.5 and spacing 10, the child's pivot lands at
            // 20 and the cursor moves to 50.
            position[main] = cursor + rect->pivot[main] * size[main];
            cursor += size[main] + spacing;
        } else {
            // Here the cursor is the child's top edge and moves down. From 100, a height of 40
            // with pivot 0.5 puts the pivot at 80.
            position[main] = cursor - (1.0f - rect->pivot[main]) * size[main];
            cursor -= size[main] + spacing;
        }
        position[cross] =
            crossLow + (crossSpace - size[cross]) * crossFraction + rect->pivot[cross] * size[cross];
        // With centre anchors the parent's centre is the reference point.
        rect->anchoredPosition = position - area.Center();
    }
}

}  // namespace engine
