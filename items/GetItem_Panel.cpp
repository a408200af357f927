/*
 * Shows the picture of an item in a panel that pops in and is closed by a button. SetGetItemInfo
 * prepares the picture before it pushes the panel, and OnClickOk_Bt pops through the same
 * UIManager. OnEnter and OnExit mirror each other in alpha, raycasts, scene mask and frame scale.
 */
#include "items/GetItem_Panel.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/GameFacade.h"
#include "tween/Tween.h"
#include "ui/UIManager.h"

namespace game {

namespace {

constexpr float kFillOutScale = 1.66f;
constexpr float kPopInSeconds = 0.1f;

}  // namespace

TB_REGISTER(GetItem_Panel, BasePanel) {
    r.Field("GetItem_Img", &GetItem_Panel::GetItem_Img);
    r.Field("OK_Bt", &GetItem_Panel::OK_Bt);
    r.Method("OnClickOk_Bt", &GetItem_Panel::OnClickOk_Bt);
    r.Method("ShowBlocksRaycasts", &GetItem_Panel::ShowBlocksRaycasts);
}

GetItem_Panel* GetItem_Panel::OfFacade() {
    const GameFacade* facade = GameFacade::Instance();
    // Null when there is no facade or its panel is of another class.
    return facade ? dynamic_cast<GetItem_Panel*>(facade->GetItemPanel()) : nullptr;
}

engine::CanvasGroup* GetItem_Panel::Group() {
    // A group assigned to the panel takes precedence over one looked up on this object.
    return canvasGroup ? canvasGroup.Get() : GetComponent<engine::CanvasGroup>();
}

engine::GameObject* GetItem_Panel::Frame() const {
    const engine::Image* picture = GetItem_Img.Get();
    // The picture's parent is scaled for the pop-in, which leaves the picture's own scale free for
    // fillOut.
    return picture ? picture->GetGameObject()->Parent() : nullptr;
}

void GetItem_Panel::SetGetItemInfo(const engine::Sprite* s, bool fillOut) {
    if (engine::Image* picture = GetItem_Img.Get()) {
        // Undoes the 1.66 scale a previous fillOut call may have left.
        picture->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
        picture->sprite = s;
        picture->SetNativeSize();
        if (fillOut) picture->GetTransform()->SetLocalScale(engine::Vector3(kFillOutScale));
    }
    UIManager::Instance().PushPanel(UIPanelType::GetItem_Panel);
}

void GetItem_Panel::OnClickOk_Bt() {
    UIManager::Instance().PopPanel();
}

void GetItem_Panel::ShowBlocksRaycasts() {
    if (engine::CanvasGroup* group = Group()) group->blocksRaycasts = true;
}

void GetItem_Panel::OnEnter() {
    if (engine::CanvasGroup* group = Group()) group->alpha = 1.0f;
    GameFacade::SetSceneMaskShown(true);
    if (engine::GameObject* frame = Frame()) {
        // Starting from zero makes the frame grow to full size over the 0.1-second tween.
        frame->GetTransform()->SetLocalScale(engine::Vector3(0.0f));
        tween::ScaleTo(frame, {.scale = engine::Vector3(1.0f), .time = kPopInSeconds});
    }
    ShowBlocksRaycasts();
}

void GetItem_Panel::OnExit() {
    engine::CanvasGroup* group = Group();
    if (group) group->blocksRaycasts = false;
    GameFacade::SetSceneMaskShown(false);
    if (engine::GameObject* frame = Frame()) frame->GetTransform()->SetLocalScale(engine::Vector3(0.0f));
    if (group) group->alpha = 0.0f;
}

}  // namespace game
