/*
 * Runs the consent dialog. Start hides its parts and schedules delayStart, which opens the dialog
 * while no acceptance is stored and otherwise tells the SDK. onAccept writes the key that
 * ConsentSettled looks for, and Click and Close consult that check before hiding the buttons or
 * the dialog. Both flags are static, so they outlast a single component.
 */
#include "ui/UserXY.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/Register.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "sdk/plugin/QBPluginSDKMgr.h"

namespace game {

TB_REGISTER(UserXY, engine::Component) {
    r.Field("yhxy", &UserXY::yhxy);
    r.Field("ysqx", &UserXY::ysqx);
    r.Field("xieyiPanel", &UserXY::xieyiPanel);
    r.Field("tishi", &UserXY::tishi);
    r.Field("btAccept", &UserXY::btAccept);
    r.Field("btRefuse", &UserXY::btRefuse);
    r.Field("btChange_text", &UserXY::btChange_text);
    r.Field("node", &UserXY::node);
    r.Field("mtext", &UserXY::mtext);
    r.Method("delayStart", &UserXY::delayStart);
    r.Method("onChangeUserOrPolicy", &UserXY::onChangeUserOrPolicy);
    r.Method("onAccept", &UserXY::onAccept);
    r.Method("onRefuse", &UserXY::onRefuse);
    r.Method("Click", &UserXY::Click);
    r.Method("Close", &UserXY::Close);
}

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void TellSdk() {
    UserXY::init_QBPluginSDK = true;
    QBPluginSDK::QBPluginSDKMgr::AgreeUserAgreement();
}

}  // namespace

void UserXY::Start() {
    SetActive(xieyiPanel, false);
    SetActive(yhxy, false);
    SetActive(ysqx, false);
    SetActive(tishi, false);
    Invoke("delayStart", 0.1f);
}

bool UserXY::ConsentSettled() const {
    // The key's presence decides, not its value. A missing or inactive node also counts as
    // settled, matching the early return in delayStart.
    return !node || !node->ActiveInHierarchy() || engine::SettingsStore::HasKey(kAcceptUserAgreementKey);
}

void UserXY::ShowPanel() {
    SetActive(xieyiPanel, true);
    if (mtext) mtext->Rebuild();
}

void UserXY::delayStart() {
    if (!node || !node->ActiveInHierarchy()) return;
    if (!engine::SettingsStore::HasKey(kAcceptUserAgreementKey)) {
        SetActive(btAccept, true);
        SetActive(btRefuse, true);
        ShowPanel();
        // The switch below turns the flag round, so the user agreement comes first.
        isPrivacyShown = true;
        onChangeUserOrPolicy();
        return;
    }
    // Acceptance came from an earlier run or scene; the static flag keeps a second Start in this
    // run from telling the SDK again.
    if (!init_QBPluginSDK) TellSdk();
}

void UserXY::onChangeUserOrPolicy() {
    // On entry the flag means "show the agreement next"; the flip at the end makes it describe
    // what is now shown. Entering with true shows yhxy, offers the policy and leaves false; the
    // next call shows ysqx and leaves true.
    SetActive(yhxy, isPrivacyShown);
    SetActive(ysqx, !isPrivacyShown);
    if (btChange_text) btChange_text->text = isPrivacyShown ? kOfferPolicyLabel : kOfferAgreementLabel;
    isPrivacyShown = !isPrivacyShown;
    if (mtext) mtext->Rebuild();
}

void UserXY::onAccept() {
    engine::SettingsStore::SetInt(kAcceptUserAgreementKey, 1);
    SetActive(xieyiPanel, false);
    // The SDK hears of the acceptance at most once a run.
    if (!init_QBPluginSDK) TellSdk();
}

void UserXY::onRefuse() {
    SetActive(tishi, true);
    // SetActive tolerates a null reference, but the component lookup below does not.
    if (!tishi) return;
    if (auto* animator = tishi->GetComponent<engine::Animator>()) {
        // A second refusal plays the notice again from its start.
        const std::string state = animator->CurrentState(0);
        if (!state.empty()) animator->Play(state, 0, 0.0f);
    }
}

void UserXY::Click(int id) {
    // While consent is pending the two buttons stay as they are, so the player can still answer
    // after switching documents.
    if (ConsentSettled()) {
        SetActive(btAccept, false);
        SetActive(btRefuse, false);
    }
    ShowPanel();
    // The flag is preset to the value the switch expects on entry, so 1 gives yhxy whatever was
    // open before. Another id keeps the last document.
    if (id == 1) {
        isPrivacyShown = true;
        onChangeUserOrPolicy();
    } else if (id == 2) {
        isPrivacyShown = false;
        onChangeUserOrPolicy();
    }
}

void UserXY::Close(int) {
    if (ConsentSettled()) SetActive(xieyiPanel, false);
}

}  // namespace game
