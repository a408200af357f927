#include "game/Level_Panel.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Material.h"
#include "game/GameFacade.h"
#include "game/LevelEvent.h"

namespace game {

TB_REGISTER(Level_Panel, BasePanel) {
    r.Field("ChangLevel_Grid", &Level_Panel::ChangLevel_Grid);
    r.Field("GreyTexture", &Level_Panel::GreyTexture);
    r.Field("Xzgq_Qc", &Level_Panel::Xzgq_Qc);
}

void Level_Panel::OnEnter() {
    ShowByCanvasGroup();
    if (ChangLevel_Grid) ChangLevel_Grid->SetActive(true);
}

void Level_Panel::OnExit() {
    HideByCanvasGroup();
    if (ChangLevel_Grid) ChangLevel_Grid->SetActive(false);
}

void Level_Panel::SetXzgq_QcPos(engine::Transform* qcPoint) {
    engine::Transform* marker = Xzgq_Qc.Get();
    if (!marker || !qcPoint) return;
    marker->SetParent(qcPoint, false);
    marker->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (!marker->GetGameObject()->ActiveSelf()) marker->GetGameObject()->SetActive(true);
}

void Level_Panel::SetXzgq_QcPosByCurrLevelEvent() {
    GameFacade* facade = GameFacade::Instance();
    if (!facade) return;
    const Level* current = facade->GetCurrLevel();
    for (const engine::Ref<LevelEvent>& ref : facade->GetlevelGoList())
        if (LevelEvent* button = ref.Get(); button && current && button->level == current)
            SetXzgq_QcPos(button->qcPoint.Get());
}

}  // namespace game
