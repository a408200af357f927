// Mirrors the UI graphic on its object horizontally and/or vertically about the centre of the
// object's rectangle. Graphics rebuild their mesh every frame they are drawn, so a change of
// either flag shows in the next frame. It needs a RectTransform and a graphic on the same
// object, and works alone: a second flipper on one object does nothing (and says so).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace game {

class QBUIFlippable : public engine::Component, public engine::IMeshModifier {
    TB_COMPONENT(QBUIFlippable)
  public:
    bool m_Horizontal = false;
    bool m_Veritical = false;

    bool horizontal() const { return m_Horizontal; }
    void horizontal(bool value) { m_Horizontal = value; }
    bool vertical() const { return m_Veritical; }
    void vertical(bool value) { m_Veritical = value; }

    void Awake() override;
    void ModifyMesh(std::vector<engine::UIVertex>& triangles) override;

  private:
    // False for a second flipper on the object, or one without a rectangle.
    bool usable_ = true;
};

}  // namespace game
