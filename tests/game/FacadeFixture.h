// The fixture main scene ("Scenes/GameMain": canvas with the facade and every panel, data
// flowchart, camera, masks, atlas cache, SDK facade) loaded into a fresh game world, with
// recording advert and analytics back ends and a silent sound backend.
#pragma once

#include <string>
#include <vector>

#include "GameTestWorld.h"
#include "RecordingSdk.h"
#include "engine/audio/SilentAudioBackend.h"

namespace flow {
class Flowchart;
}
namespace game {
class GameFacade;
class LevelSystem;
struct Level;
}  // namespace game

namespace game_test {

class FacadeFixture {
  public:
    explicit FacadeFixture(std::string_view language = "English");
    ~FacadeFixture();

    // Loads the scene; Start() then runs the facade's start-up with one frame.
    void Load(const char* scene = "Scenes/GameMain");
    void Start() { world.Step(); }
    void LoadAndStart() {
        Load();
        Start();
    }

    game::GameFacade& Facade() const;
    game::LevelSystem& Levels() const;
    game::Level& LevelAt(int index) const;
    flow::Flowchart& Data() const;
    bool Active(const char* objectName) const;
    // The names of the panels on the stack, bottom first.
    std::vector<std::string> StackNames() const;
    // The names of the sounds played, oldest first.
    std::vector<std::string> Sounds() const;

    GameTestWorld world;
    engine::SilentAudioBackend* audio = nullptr;
    RecordingAds* ads = nullptr;
    RecordingAnalytics* analytics = nullptr;
};

}  // namespace game_test
