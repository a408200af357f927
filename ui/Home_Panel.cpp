/*
 * Runs the home screen: it leads to the level select or the opening animation, and keeps a stored
 * device identity that it sends to an SDK for checking. Awake notes whether the check is due,
 * Start sends it, and a request for a new identity only sets an atomic flag. Update consumes that
 * flag, so making, saving and sending the new identity stay in the frame loop. One stored setting
 * decides whether the start button or the opening animation may act.
 */
#include "ui/Home_Panel.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/GameFacade.h"
#include "game/Level_Panel.h"
#include "sdk/plugin/QBOtherSDKPlugin.h"
#include "sdk/plugin/QBPluginListener.h"
#include "sdk/plugin/QBPluginSDKMgr.h"
#include "ui/EngineTool.h"
#include "ui/UIManager.h"

namespace game {

TB_REGISTER(Home_Panel, BasePanel) {
    r.Field("OpeningAni", &Home_Panel::OpeningAni);
    r.Field("Start_Bt", &Home_Panel::Start_Bt);
    r.Method("OnClickStartBtn", &Home_Panel::OnClickStartBtn);
    r.Method("FirsrtPlayOpeningAni", &Home_Panel::FirsrtPlayOpeningAni);
    r.Method("PlayOpenigAni", &Home_Panel::PlayOpenigAni);
    r.Method("onChangeUserUUID", &Home_Panel::onChangeUserUUID);
}

namespace {

constexpr const char* kChangeUserUUIDEvent = "ChangeUserUUID";
constexpr const char* kRealNameSdk = "Tap";
constexpr const char* kRealNameMethod = "CheckRealNameInfoByUUID";
// Where the camera stands for a one-screen view.
constexpr engine::Vector3 kOpeningCameraPosition{0.0f, -0.98f, -10.0f};

}  // namespace

std::string Home_Panel::NewUUID() {
    // An identity must differ between devices, so it does not come from the game's seeded
    // generator.
    std::random_device device;
    std::uint8_t bytes[16];
    // Four draws fill the 16 bytes, lowest byte first: 0x11223344 is stored as 44 33 22 11.
    for (int i = 0; i < 16; i += 4) {
        const std::uint32_t word = device();
        for (int j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // A random (version 4, RFC 4122 variant) UUID.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Keeps the low six bits and sets the top two to 10, so 0xFF becomes 0xBF and the digit here
    // is 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // Dashes go before bytes 4, 6, 8 and 10; with 32 digits they make the 36 characters
        // reserved above.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        text += pair;
    }
    return text;
}

void Home_Panel::Awake() {
    checkOnStart_ = firestPush;
}

void Home_Panel::Start() {
    if (Start_Bt) {
        engine::Ref<Home_Panel> self(this);
        // The listener holds a Ref and tests it on each click, so it does nothing once that Ref is
        // empty.
        Start_Bt->onClick.AddListener([self](const engine::Arg&) {
            if (Home_Panel* panel = self.Get()) panel->OnClickStartBtn();
        });
    }
    if (checkOnStart_) RealNameCheck();
}

void Home_Panel::RealNameCheck() {
    using engine::SettingsStore;
    std::string uuid = SettingsStore::GetString(kUserUUIDKey);
    if (uuid.empty()) {
        uuid = NewUUID();
        SettingsStore::SetString(kUserUUIDKey, uuid);
        // Saved before it is sent, so that later runs find and send the same identity.
        SettingsStore::Save();
    }
    // The handler is added before the check is sent, so that an early answer already finds it.
    if (QBPluginSDK::QBPluginListener* listener = QBPluginSDK::QBPluginSDKMgr::QBPluginListener()) {
        // Only the shared flag is touched from the SDK's side.
        std::shared_ptr<std::atomic<bool>> flag = changeUserUUID_;
        try {
            // A taken event name shows up as an exception; it is logged and the check below still
            // goes out.
            listener->AddEvent(kChangeUserUUIDEvent, [flag](const std::string&) { flag->store(true); });
        } catch (const std::invalid_argument&) {
            engine::Log::Warning(std::string("home screen: \"") + kChangeUserUUIDEvent +
                                 "\" already has a handler; the earlier one stays");
        }
    }
    CheckRealNameInfoByUUID(uuid);
}

void Home_Panel::CheckRealNameInfoByUUID(const std::string& uuid) {
    const std::shared_ptr<QBPluginSDK::QBOtherSDKPlugin> plugin =
        QBPluginSDK::QBPluginSDKMgr::QBOtherSDKPlugin();
    if (!plugin) {
        engine::Log::Warning(
            "home screen: the plug-in SDK has no other-SDK plug-in; the real-name check is not sent");
        return;
    }
    plugin->CustomMethod(kRealNameSdk, kRealNameMethod, std::vector<std::string>{uuid});
}

void Home_Panel::onChangeUserUUID(const std::string&) {
    changeUserUUID_->store(true);
}

void Home_Panel::Update() {
    // Reads and clears the flag in one step. Several requests before a frame give one new
    // identity, and a request arriving during the work below stays set for the next frame.
    if (!changeUserUUID_->exchange(false)) return;
    const std::string uuid = NewUUID();
    engine::SettingsStore::SetString(kUserUUIDKey, uuid);
    engine::SettingsStore::Save();
    CheckRealNameInfoByUUID(uuid);
}

void Home_Panel::OnEnter() {
    ShowByCanvasGroup();
    if (firestPush) {
        firestPush = false;
    } else if (GameFacade* facade = GameFacade::Instance()) {
        facade->RemoveLevelGo();
    }
    GetGameObject()->SetActive(true);
}

void Home_Panel::OnExit() {
    HideByCanvasGroup();
    GetGameObject()->SetActive(false);
}

void Home_Panel::OnClickStartBtn() {
    // FirsrtPlayOpeningAni tests the same setting the other way round, so for a given value only
    // one of the two acts.
    if (engine::SettingsStore::GetInt(kFirstPlayOpeningAniKey) == 1) return;
    UIManager& ui = UIManager::Instance();
    // Popped before the push, so this screen gets OnExit and not the OnPause of a panel that is
    // merely covered.
    ui.PopPanel();
    ui.PushPanel(UIPanelType::Level_Panel);
    if (GameFacade* facade = GameFacade::Instance(); facade && facade->IsTest) facade->HideBannerAds();
}

void Home_Panel::FirsrtPlayOpeningAni() {
    if (engine::SettingsStore::GetInt(kFirstPlayOpeningAniKey) != 1) return;
    if (GameFacade* facade = GameFacade::Instance())
        if (Level_Panel* levels = facade->LevelPanel()) levels->OnExit();
    PlayOpenigAni();
}

void Home_Panel::PlayOpenigAni() {
    // A direct call, not a pop through UIManager. It may run on a screen that is already hidden,
    // since it only sets the same values again.
    OnExit();
    if (engine::Camera* camera = engine::Camera::Main())
        camera->GetTransform()->SetPosition(kOpeningCameraPosition);
    engine::GameObject* opening = OpeningAni ? engine::Instantiate(*OpeningAni) : nullptr;
    if (!opening) return;
    // The template waits inactive in the scene.
    opening->SetActive(true);
    EngineTool::PlaceCopyAtOrigin(*opening);
}

}  // namespace game
