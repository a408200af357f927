// Lines up the active children of a UI node, one after another, horizontally (left to right)
// or vertically (top to bottom), each at its own size, with padding and spacing; the cross
// axis follows childAlignment. Layout is rebuilt every frame before events and drawing;
// Rebuild() does it at once.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class LayoutGroup : public Component {
    TB_COMPONENT(LayoutGroup)
  public:
    // left, right, top, bottom, in canvas units.
    Vector4 padding{0.0f};
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Rebuild();
    static void RebuildAll();

    void OnEnable() override;
    void OnDisable() override;

  protected:
    LayoutGroup() = default;
    virtual bool Horizontal() const = 0;

  private:
    static std::vector<LayoutGroup*>& EnabledList();
};

class HorizontalLayoutGroup : public LayoutGroup {
    TB_COMPONENT(HorizontalLayoutGroup)
  protected:
    bool Horizontal() const override { return true; }
};

class VerticalLayoutGroup : public LayoutGroup {
    TB_COMPONENT(VerticalLayoutGroup)
  protected:
    bool Horizontal() const override { return false; }
};

}  // namespace engine
