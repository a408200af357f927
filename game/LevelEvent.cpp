/*
 * Handles taps on a level button: the first selects it, the next loads its level. Start wires the
 * Button to OnClickLevelBt, which walks the facade's button list and finds the selected one by its
 * firstClick flag. Select and StopPulse handle the pulse, the marker and the ahead-decode but
 * leave firstClick alone, so the caller has to set the flag along with them.
 */
#include "game/LevelEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameFacade.h"
#include "game/Level.h"
#include "game/LevelSystem.h"
#include "game/Level_Panel.h"
#include "tween/Tween.h"

namespace game {

TB_REGISTER(LevelEvent, engine::Component) {
    r.Field("click_Bt", &LevelEvent::click_Bt);
    r.Method("OnClickLevelBt", &LevelEvent::OnClickLevelBt);
}

namespace {

constexpr float kPulseTime = 0.3f;

}  // namespace

void LevelEvent::ResolveParts() {
    if (resolved_) return;
    // Set before the child check, so a wrongly built button logs its error once; its image is
    // still looked up.
    resolved_ = true;
    mImage = GetComponent<engine::Image>();
    engine::Transform* transform = GetTransform();
    if (transform->ChildCount() < 4) {
        engine::Log::Error("level button " + Name() +
                           " needs four children (pass mark at 1, lock at 2, anchor at 3)");
        return;
    }
    pass_Img = transform->GetChild(1)->GetGameObject();
    lock_Img = transform->GetChild(2)->GetGameObject();
    qcPoint = transform->GetChild(3);
}

void LevelEvent::Start() {
    if (engine::Button* button = GetComponent<engine::Button>()) {
        // The listener holds a Ref and checks it, so a tap after this component is gone does
        // nothing.
        engine::Ref<LevelEvent> self(this);
        button->onClick.AddListener([self](const engine::Arg&) {
            if (LevelEvent* levelEvent = self.Get()) levelEvent->OnClickLevelBt();
        });
    } else {
        engine::Log::Error("level button " + Name() + " has no Button to tap");
    }
    scaleAni = {1.05f, 1.05f, 1.0f};
}

void LevelEvent::OnClickLevelBt() {
    if (!level || !level->UnLock) return;
    GameFacade* facade = GameFacade::Instance();
    if (!facade) return;
    // Example: B is tapped while D, later in the list, is selected. B selects itself and the walk
    // goes on; at D the pulse stops, Select runs on B again and the walk ends. If the old
    // selection comes before B, the walk ends there without reaching B.
    for (const engine::Ref<LevelEvent>& ref : facade->GetlevelGoList()) {
        LevelEvent* button = ref.Get();
        if (!button) continue;
        if (button->firstClick) {
            if (button == this) {
                Select();
                firstClick = false;
            }
            continue;
        }
        // The selected button ends the walk.
        if (button == this) {
            StopPulse();
            facade->LoadLevel(level);
            firstClick = true;
        } else {
            button->StopPulse();
            button->firstClick = true;
            Select();
            firstClick = false;
        }
        break;
    }
}

void LevelEvent::Select() {
    tween::ScaleTo(GetGameObject(), {.scale = scaleAni,
                                     .time = kPulseTime,
                                     .easeType = tween::Ease::Linear,
                                     .loopType = tween::Loop::PingPong});
    GameFacade* facade = GameFacade::Instance();
    if (!facade) return;
    if (Level_Panel* panel = facade->LevelPanel()) panel->SetXzgq_QcPos(qcPoint.Get());
    // The second tap starts it: its pictures decode meanwhile.
    if (LevelSystem* levels = facade->GetLevelSystem(); levels && level) levels->DecodeAhead(level->Name);
}

void LevelEvent::StopPulse() {
    tween::Stop(GetGameObject());
    // A stopped pulse may be anywhere between 1 and 1.05.
    GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace game
