// The consent dialog: on a first launch the player must accept the user agreement and the
// privacy policy before playing; the acceptance is kept in the settings store
// ("AcceptUserAgreement") and told to the plug-in SDK once a run, at once on later launches.
// Afterwards the same dialog shows either document on request, without accept and refuse.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class LayoutGroup;
class Text;
}  // namespace engine

namespace game {

class UserXY : public engine::Component {
    TB_COMPONENT(UserXY)
  public:
    static constexpr const char* kAcceptUserAgreementKey = "AcceptUserAgreement";
    // The switch button's label offers the other document.
    static constexpr const char* kOfferPolicyLabel = "点击查看隐私协议";
    static constexpr const char* kOfferAgreementLabel = "点击查看用户协议";

    // The user agreement and the privacy policy.
    engine::Ref<engine::GameObject> yhxy;
    engine::Ref<engine::GameObject> ysqx;
    // The dialog holding both documents and the buttons.
    engine::Ref<engine::GameObject> xieyiPanel;
    // Shown, with its one-shot animation, when the player refuses.
    engine::Ref<engine::GameObject> tishi;
    engine::Ref<engine::GameObject> btAccept;
    engine::Ref<engine::GameObject> btRefuse;
    engine::Ref<engine::Text> btChange_text;
    // While inactive, this build asks for no consent.
    engine::Ref<engine::GameObject> node;
    // Holds the document texts; laid out again before the dialog shows.
    engine::Ref<engine::LayoutGroup> mtext;

    // The SDK was told of the acceptance in this run.
    static inline bool init_QBPluginSDK = false;
    // The privacy policy is the document shown.
    static inline bool isPrivacyShown = false;

    void Start() override;
    void delayStart();
    void onChangeUserOrPolicy();
    void onAccept();
    void onRefuse();
    // 1 opens the user agreement, 2 the privacy policy.
    void Click(int id);
    // Leaves the dialog open while consent is pending.
    void Close(int id);

  private:
    bool ConsentSettled() const;
    void ShowPanel();
};

}  // namespace game
