// The home screen: the start button, the opening animation and the device's real-name check.
// Standard panel visibility; the screen also activates its object on entry and deactivates it
// on exit. Every entry after the first removes the level scene, so coming home ends a level.
//
// The real-name check sends the device identity ("UserUUID") to the "Tap" SDK once, when the
// run's first home screen starts; the SDK answers only by asking for a new identity
// ("ChangeUserUUID"), which may arrive on the SDK's thread and is handled on the next frame.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "ui/BasePanel.h"

namespace engine {
class Button;
}

namespace game {

class Home_Panel : public BasePanel {
    TB_COMPONENT(Home_Panel)
  public:
    static constexpr const char* kUserUUIDKey = "UserUUID";
    static constexpr const char* kFirstPlayOpeningAniKey = "_FirstPlayOpeningAni";

    // The opening animation's template, copied by PlayOpenigAni.
    engine::Ref<engine::GameObject> OpeningAni;
    // True until the home screen is entered for the first time.
    bool firestPush = true;
    engine::Ref<engine::Button> Start_Bt;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnEnter() override;
    void OnExit() override;

    // Leaves for the level select, unless the opening animation is due.
    void OnClickStartBtn();
    // Plays the opening animation when it is due, over the level select.
    void FirsrtPlayOpeningAni();
    void PlayOpenigAni();
    // The SDK asks for a new identity; `data` is ignored. Safe from any thread.
    void onChangeUserUUID(const std::string& data);
    // Whether a new identity was asked for and not yet made.
    bool changeUserUUID() const { return changeUserUUID_->load(); }

    // A new random identity: 32 lower-case hexadecimal digits grouped 8-4-4-4-12.
    static std::string NewUUID();

  private:
    void RealNameCheck();
    static void CheckRealNameInfoByUUID(const std::string& uuid);

    // Shared with the SDK's handler, which may outlive this panel.
    std::shared_ptr<std::atomic<bool>> changeUserUUID_ = std::make_shared<std::atomic<bool>>(false);
    // The check belongs to the first showing of the home screen. Parents start before their
    // children, so the facade may already have shown this screen when its Start runs: whether
    // the check is due is taken when the panel wakes.
    bool checkOnStart_ = false;
};

}  // namespace game
