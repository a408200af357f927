/*
 * Shows the top entry of DesktopDialogPlugin's stack as a modal card and sends the player's choice
 * back to it. Awake builds one hidden card with both buttons, and LateUpdate polls the stack and
 * refills that card when the top id changes. The id on show links the two directions, since taps
 * are answered for that id. Closing the top dialog therefore brings the one below it back on a
 * later LateUpdate.
 */
#include "sdk/desktop/DesktopDialogOverlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "sdk/desktop/DesktopAdsOverlay.h"
#include "sdk/desktop/DesktopDialogPlugin.h"

namespace QBPluginSDK::Desktop {
namespace {

using engine::TextAnchor;

constexpr engine::Vector2 kCardSize{860.0f, 620.0f};
constexpr engine::Vector2 kButtonSize{330.0f, 136.0f};
constexpr float kButtonY = 110.0f;
// Distance of each button from the card's middle when both show: centres 380 apart less a width of
// 330 leave a gap of 50.
constexpr float kButtonSpread = 190.0f;

// Needs an object with a RectTransform; LateUpdate uses the result unchecked.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return dynamic_cast<engine::RectTransform*>(object->GetTransform());
}

}  // namespace

TB_REGISTER(DesktopDialogOverlay, engine::Component) {}

DesktopDialogOverlay* DesktopDialogOverlay::Install() {
    static engine::Ref<DesktopDialogOverlay> installed;
    if (installed) return installed.Get();
    installed = AdsLook::CreateOverlayRoot(kObjectName, kSortingOrder)->AddComponent<DesktopDialogOverlay>();
    return installed.Get();
}

// Both buttons are always built, and LateUpdate shows those the dialog has texts for. The cover is
// added before the card, so the card lies over it.
void DesktopDialogOverlay::Awake() {
    using namespace AdsLook;
    scaler_ = GetComponent<engine::CanvasScaler>();
    engine::RectTransform* root = AddNode("Dialog", GetTransform());
    Stretch(*root);
    dialog_ = root->GetGameObject();

    // The cover takes every tap, so the game below gets none while a dialog is open.
    engine::Image* dim = AddFill("Dim", root, Hex(0x1E1838, 0.6f));
    dim->raycastTarget = true;
    auto* dimButton = dim->GetGameObject()->AddComponent<engine::Button>();
    dimButton->targetGraphic = dim;
    dimButton->onClick.AddListener([this](const engine::Arg&) { OnDimClicked(); });

    engine::RectTransform* card = AddNode("Card", root);
    Pin(*card, {0.5f, 0.5f}, {0.0f, 0.0f}, kCardSize);
    AddFace(*card, kCream, {.shade = false});

    engine::RectTransform* title = AddNode("Title", card);
    Pin(*title, {0.5f, 1.0f}, {0.0f, -80.0f}, {780.0f, 90.0f});
    title_ = Label(title, "Text", 60, kInk, TextAnchor::MiddleCenter, 0.0f);

    engine::RectTransform* msg = AddNode("Msg", card);
    Pin(*msg, {0.5f, 0.5f}, {0.0f, 40.0f}, {780.0f, 260.0f});
    msg_ = Label(msg, "Text", 54, kInk, TextAnchor::MiddleCenter, 0.0f);

    ok_ = BuildButton("Ok", kLeaf, true, card);
    close_ = BuildButton("Close", kBerry, false, card);
    dialog_->SetActive(false);
}

// `submit` is fixed per button and captured by its listener: true for Ok, false for Close. Both
// start in the middle, and LateUpdate moves them apart when needed.
DesktopDialogOverlay::ButtonView DesktopDialogOverlay::BuildButton(const char* name,
                                                                   const AdsLook::Paint& paint, bool submit,
                                                                   engine::Transform* card) {
    using namespace AdsLook;
    engine::RectTransform* node = AddNode(name, card);
    Pin(*node, {0.5f, 0.0f}, {0.0f, kButtonY}, kButtonSize);
    const Face face = AddFace(*node, paint);
    ButtonView view{node->GetGameObject(), Label(node, "Text", 56, kWhite, TextAnchor::MiddleCenter, 5.0f)};
    auto* button = node->GetGameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face.face.Get();
    button->onClick.AddListener([this, submit](const engine::Arg&) { Answer(submit); });
    return view;
}

// Uses the advert overlay's reference size, so both canvases scale alike.
void DesktopDialogOverlay::LateUpdate() {
    const float scale =
        std::min(static_cast<float>(engine::Platform::ScreenWidth()) / DesktopAdsOverlay::kReferenceWidth,
                 static_cast<float>(engine::Platform::ScreenHeight()) / DesktopAdsOverlay::kReferenceHeight);
    if (scaler_ && scale > 0.0f) scaler_->scaleFactor = scale;
    if (!dialog_) return;
    const std::optional<DesktopDialog> top = DesktopDialogPlugin::Top();
    dialog_->SetActive(top.has_value());
    if (!top) {
        // Dialog ids start at 1, so 0 matches none and the next dialog is always filled in.
        shownId_ = 0;
        return;
    }
    // A dialog's texts are taken once, when its id first comes to the top.
    if (top->id == shownId_) return;
    shownId_ = top->id;
    title_.SetText(top->title);
    msg_.SetText(top->msg);
    const bool both = !top->ok.empty() && !top->close.empty();
    ok_.root->SetActive(!top->ok.empty());
    close_.root->SetActive(!top->close.empty());
    ok_.label.SetText(top->ok);
    close_.label.SetText(top->close);
    // With both, Ok stands 190 right of the middle and Close 190 left; a single button is centred.
    RectOf(ok_.root.Get())->anchoredPosition = {both ? kButtonSpread : 0.0f, kButtonY};
    RectOf(close_.root.Get())->anchoredPosition = {both ? -kButtonSpread : 0.0f, kButtonY};
}

// Answers the dialog the player sees, even if another has been opened since the last LateUpdate. A
// second tap in the same frame carries an id already closed, which the plug-in ignores.
void DesktopDialogOverlay::Answer(bool submit) {
    if (shownId_ != 0) DesktopDialogPlugin::Answer(shownId_, submit);
}

// The id must match the one drawn, so a dialog opened after the last LateUpdate is not cancelled
// before it was seen.
void DesktopDialogOverlay::OnDimClicked() {
    const std::optional<DesktopDialog> top = DesktopDialogPlugin::Top();
    // With buttons the player must choose; without, a tap beside the card closes it.
    if (top && top->id == shownId_ && top->ok.empty() && top->close.empty()) Answer(false);
}

}  // namespace QBPluginSDK::Desktop
