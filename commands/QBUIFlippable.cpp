/*
 * Awake rules out objects where mirroring cannot work, and ModifyMesh then moves each vertex in
 * place to the far side of the rectangle's centre.
 */
#include "commands/QBUIFlippable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/reflect/Register.h"

namespace game {

TB_REGISTER(QBUIFlippable, engine::Component) {
    r.Field("m_Horizontal", &QBUIFlippable::m_Horizontal);
    r.Field("m_Veritical", &QBUIFlippable::m_Veritical);
}

void QBUIFlippable::Awake() {
    if (!dynamic_cast<engine::RectTransform*>(GetTransform())) {
        engine::Log::Error("QBUIFlippable needs a RectTransform: " + GetGameObject()->Name());
        usable_ = false;
    } else if (GetComponent<QBUIFlippable>() != this) {
        // Two flippers would mirror twice and undo each other.
        engine::Log::Error("QBUIFlippable is already on " + GetGameObject()->Name());
        // Only the extra one is turned off; the one GetComponent returns keeps mirroring.
        usable_ = false;
    } else if (!GetComponent<engine::Graphic>()) {
        engine::Log::Warning("QBUIFlippable has no graphic to mirror: " + GetGameObject()->Name());
    }
}

void QBUIFlippable::ModifyMesh(std::vector<engine::UIVertex>& triangles) {
    if (!usable_ || (!m_Horizontal && !m_Veritical)) return;
    // The cast relies on Awake, which clears usable_ when the transform is no RectTransform.
    const engine::Vector2 c = static_cast<const engine::RectTransform*>(GetTransform())->GetRect().Center();
    for (engine::UIVertex& v : triangles) {
        // Gives 2c - x: with the centre at 50, a vertex at 20 moves by 60 to 80.
        if (m_Horizontal) v.position.x += (c.x - v.position.x) * 2.0f;
        if (m_Veritical) v.position.y += (c.y - v.position.y) * 2.0f;
    }
}

}  // namespace game
