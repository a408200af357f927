// Draws the desktop's open native dialog as an in-game modal: a dim cover over the whole
// screen that takes every tap (the game below gets none), a card with the title and message,
// and the dialog's buttons ("Ok" confirms, "Close" cancels). A dialog without buttons is
// cancelled by a tap beside its card. Its own canvas, above the advert overlay.
#pragma once

#include "engine/core/Component.h"
#include "sdk/desktop/DesktopAdsLook.h"

namespace engine {
class CanvasScaler;
}

namespace QBPluginSDK::Desktop {

class DesktopDialogOverlay : public engine::Component {
    TB_COMPONENT(DesktopDialogOverlay)
  public:
    static constexpr const char* kObjectName = "QBDialogOverlay";
    // Above the advert overlay: the platform's dialogs sit over its adverts too.
    static constexpr int kSortingOrder = 30100;

    // Puts the overlay into the running scene (kept across scene loads); once.
    static DesktopDialogOverlay* Install();

    void Awake() override;
    void LateUpdate() override;

  private:
    struct ButtonView {
        engine::Ref<engine::GameObject> root;
        AdsLook::Label label;
    };

    ButtonView BuildButton(const char* name, const AdsLook::Paint& paint, bool submit,
                           engine::Transform* card);
    void Answer(bool submit);
    void OnDimClicked();

    engine::Ref<engine::CanvasScaler> scaler_;
    engine::Ref<engine::GameObject> dialog_;
    AdsLook::Label title_;
    AdsLook::Label msg_;
    ButtonView ok_;
    ButtonView close_;
    // The dialog shown, 0 for none.
    int shownId_ = 0;
};

}  // namespace QBPluginSDK::Desktop
