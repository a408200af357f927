/*
 * Sets up a game world that tests drive by taps, and looks up what they check. Construction
 * installs the silent sound backend, the screen size and an SDK system that records calls; Start
 * then loads the scene, so settings meant for the start-up belong between the two. The facade,
 * data and stack lookups go through the game's global instances and need Start first. The
 * destructor takes the global hooks out again, because they would otherwise outlive the fixture
 * and reach the next test.
 */
#include "ScreensFixture.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/settings/SettingsStore.h"
#include "flow/Flowchart.h"
#include "game/GameFacade.h"
#include "game/LevelSystem.h"
#include "sdk/facade/EXPluginSDKUtil.h"
#include "sdk/plugin/QBPluginSDKMgr.h"
#include "sdk/plugin/QBSystem.h"
#include "support/TestPaths.h"
#include "ui/BasePanel.h"
#include "ui/UIManager.h"
#include "ui/UserXY.h"

namespace screens_test {

namespace {

// The least a system can be: its start-up calls do nothing and its ads and analysis plug-ins are
// null, so only calls to the other-SDK plug-in leave a trace. Several systems can share one
// recorder through the shared pointer.
class RealNameSystem : public QBPluginSDK::QBSystem {
  public:
    explicit RealNameSystem(std::shared_ptr<RecordingOtherSdk> other) : other_(std::move(other)) {}
    void InitADS(const std::string&, float) override {}
    void InitAnalysis(const std::string&) override {}
    void InitOtherSDK(const std::string&) override {}
    void InitQBPluginListener() override {}
    std::string ChannelName() override { return "test"; }
    std::shared_ptr<QBPluginSDK::QBADSPlugin> QBADSPlugin() override { return nullptr; }
    std::shared_ptr<QBPluginSDK::QBAnalysisPlugin> QBAnalysisPlugin() override { return nullptr; }
    std::shared_ptr<QBPluginSDK::QBOtherSDKPlugin> QBOtherSDKPlugin() override { return other_; }

  private:
    std::shared_ptr<RecordingOtherSdk> other_;
};

// Searches depth first, an object before its children and the children in order, so the first of
// several equal names wins. Active state is not looked at, which lets tests find hidden panels.
// Returns null when nothing matches.
engine::GameObject* FindBelow(engine::GameObject& object, std::string_view name) {
    if (object.Name() == name) return &object;
    engine::Transform* transform = object.GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i)
        if (engine::GameObject* found = FindBelow(*transform->GetChild(i)->GetGameObject(), name))
            return found;
    return nullptr;
}

}  // namespace

// Sdk "A", method "B" and data {"x", "y"} are recorded as "A.B(x,y)". Absent data and an empty
// list both give "A.B()", so the record cannot tell them apart.
void RecordingOtherSdk::CustomMethod(const std::string& sdkName, const std::string& methodName,
                                     const std::optional<std::vector<std::string>>& methodData) {
    std::string call = sdkName + "." + methodName + "(";
    if (methodData)
        for (std::size_t i = 0; i < methodData->size(); ++i) call += (i ? "," : "") + (*methodData)[i];
    // The text is built from local data, so the lock covers just the shared list.
    std::lock_guard lock(mutex_);
    calls_.push_back(call + ")");
}

// Returns a copy made under the lock, so a test can read it while another thread adds calls.
std::vector<std::string> RecordingOtherSdk::Calls() {
    std::lock_guard lock(mutex_);
    return calls_;
}

ScreensFixture::ScreensFixture(std::string_view language)
    : ScreensFixture(testing_support::AssetsDir(), language) {}

ScreensFixture::ScreensFixture(const std::filesystem::path& assetRoot, std::string_view language)
    : world(assetRoot, language) {
    audio = &engine::Audio::UseSilentBackend();
    engine::Platform::SetScreenSize(1080, 1920);
    // Input and event state is global to the process; the reset keeps a pointer left down by an
    // earlier test from acting here.
    engine::Input::Reset();
    engine::EventSystem::Reset();
    auto other = std::make_shared<RecordingOtherSdk>();
    // A plain pointer that owns nothing: the shared pointers in the factory and in the systems
    // keep the recorder alive.
    otherSdk = other.get();
    // The SDK facade starts whatever system the scene's start-up is given.
    game::EXPluginSDKUtil::UseSystem([other] { return std::make_unique<RealNameSystem>(other); });
    // This is a second system beside the one the factory makes, but both hold the same recorder,
    // so calls by either way end in one list.
    QBPluginSDK::QBPluginSDKMgr::Init(std::make_unique<RealNameSystem>(other));
    // As if an earlier run had accepted: the consent dialog would cover every screen.
    engine::SettingsStore::SetInt(game::UserXY::kAcceptUserAgreementKey, 1);
}

// Runs before the world member is destroyed. Giving an empty factory releases the captured
// recorder, and after the audio is closed the audio pointer must not be used.
ScreensFixture::~ScreensFixture() {
    game::EXPluginSDKUtil::UseSystem({});
    engine::EventSystem::Reset();
    engine::Input::Reset();
    engine::Audio::Close();
}

// A failed load ends only this function; the calling test carries on with the failure noted.
void ScreensFixture::Start() {
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Scenes/Main"));
    world.Step();
}

// The release looks the object up again after the press has had its frame, so an object that
// vanished in between is reported by its path.
void ScreensFixture::Tap(std::string_view objectPath) {
    ASSERT_TRUE(engine::Input::InjectPointerDownOn(objectPath)) << objectPath;
    world.Step();
    ASSERT_TRUE(engine::Input::InjectPointerUpOn(objectPath)) << objectPath;
    world.Step();
}

void ScreensFixture::TapAt(float x, float y) {
    engine::Input::InjectPointerDown({x, y});
    world.Step();
    engine::Input::InjectPointerUp({x, y});
    world.Step();
}

game::GameFacade& ScreensFixture::Facade() const {
    return *game::GameFacade::Instance();
}

flow::Flowchart& ScreensFixture::Data() const {
    return *Facade().DataFlowchart;
}

// Counts from 0. A negative index turns into a huge unsigned number, so at() rejects it just as it
// does one past the end.
game::Level& ScreensFixture::LevelAt(int index) const {
    return Facade().GetLevelSystem()->Levels.at(static_cast<std::size_t>(index));
}

// Compares single names only; a "Parent/Child" path, which Tap accepts, finds nothing here.
engine::GameObject* ScreensFixture::Object(std::string_view name) const {
    for (const std::unique_ptr<engine::GameObject>& root : engine::Scene::Active().Roots())
        if (engine::GameObject* found = FindBelow(*root, name)) return found;
    return nullptr;
}

// False for a hidden object and also for one that does not exist, so a check for false says
// nothing about the name being right.
bool ScreensFixture::Active(std::string_view name) const {
    const engine::GameObject* object = Object(name);
    return object && object->ActiveInHierarchy();
}

std::vector<std::string> ScreensFixture::StackNames() const {
    std::vector<std::string> names;
    // An entry whose panel no longer exists keeps its place as "(gone)", so the order and the
    // depth stay visible in a failed comparison.
    for (const auto& panel : game::UIManager::Instance().Stack())
        names.push_back(panel ? panel->Name() : "(gone)");
    return names;
}

std::vector<std::string> ScreensFixture::OneShots() const {
    std::vector<std::string> names;
    for (const engine::PlayedSound& sound : audio->Played())
        if (sound.oneShot) names.push_back(sound.clip);
    return names;
}

}  // namespace screens_test
