/*
 * Sets up a game world with silent audio and recording advert and analytics back ends, and gives
 * tests short ways into the running facade. The accessors dereference the facade instance and its
 * members without a null check, so a scene has to be loaded before they are called.
 */
#include "FacadeFixture.h"

#include <gtest/gtest.h>

#include "RecordingPanel.h"
#include "TestComponents.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "flow/Flowchart.h"
#include "game/GameFacade.h"
#include "game/LevelSystem.h"
#include "ui/BasePanel.h"
#include "ui/UIManager.h"

namespace game_test {

FacadeFixture::FacadeFixture(std::string_view language) : world(FixturesDir(), language) {
    audio = &engine::Audio::UseSilentBackend();
    ads = &RecordingAds::Install();
    analytics = &RecordingAnalytics::Install();
    // The call lists are static and shared between tests, so entries left by an earlier fixture
    // have to go first.
    RecordingPanel::Calls().clear();
    MarkCommand::Marks().clear();
}

FacadeFixture::~FacadeFixture() {
    RecordingAds::Uninstall();
    RecordingAnalytics::Uninstall();
    engine::Audio::Close();
}

// A failed ASSERT returns from this function alone; the calling test carries on.
void FacadeFixture::Load(const char* scene) {
    ASSERT_TRUE(engine::SceneLoader::LoadScene(scene));
}

game::GameFacade& FacadeFixture::Facade() const {
    return *game::GameFacade::Instance();
}
game::LevelSystem& FacadeFixture::Levels() const {
    return *Facade().GetLevelSystem();
}
game::Level& FacadeFixture::LevelAt(int index) const {
    return Levels().Levels.at(static_cast<std::size_t>(index));
}
flow::Flowchart& FacadeFixture::Data() const {
    return *Facade().DataFlowchart;
}

bool FacadeFixture::Active(const char* objectName) const {
    return engine::GameObject::Find(objectName) != nullptr;
}

std::vector<std::string> FacadeFixture::StackNames() const {
    std::vector<std::string> names;
    // A panel pointer that tests false keeps its place as "(gone)", so the positions of the others
    // still hold.
    for (const auto& panel : game::UIManager::Instance().Stack())
        names.push_back(panel ? panel->Name() : "(gone)");
    return names;
}

std::vector<std::string> FacadeFixture::Sounds() const {
    std::vector<std::string> names;
    for (const engine::PlayedSound& sound : audio->Played()) names.push_back(sound.clip);
    return names;
}

}  // namespace game_test
