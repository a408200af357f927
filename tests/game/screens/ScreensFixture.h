// The shipped main scene ("Scenes/Main") in a fresh game world: the game's own assets, an empty
// data directory (consent already given), a 1080x1920 screen, a silent sound backend and a
// plug-in SDK whose other-SDK plug-in records its calls. Taps go through the engine's input
// injection.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "game/GameTestWorld.h"
#include "sdk/plugin/QBOtherSDKPlugin.h"

namespace engine {
class GameObject;
}
namespace flow {
class Flowchart;
}
namespace game {
class GameFacade;
struct Level;
}  // namespace game

namespace screens_test {

// "Tap.CheckRealNameInfoByUUID(<uuid>)" for each call; the native side may call from any thread.
class RecordingOtherSdk : public QBPluginSDK::QBOtherSDKPlugin {
  public:
    void CustomMethod(const std::string& sdkName, const std::string& methodName,
                      const std::optional<std::vector<std::string>>& methodData) override;
    std::vector<std::string> Calls();

  private:
    std::mutex mutex_;
    std::vector<std::string> calls_;
};

class ScreensFixture {
  public:
    explicit ScreensFixture(std::string_view language = "English");
    // The main scene of another asset root (a copy of the game's with some files replaced).
    ScreensFixture(const std::filesystem::path& assetRoot, std::string_view language);
    ~ScreensFixture();

    // Loads the main scene and runs its first frame (the facade's start-up).
    void Start();
    void Step(int frames = 1) { world.Step(frames); }
    void StepSeconds(float seconds) { world.StepSeconds(seconds); }

    // A press and release on the named object ("Name" or "Parent/Child"), one frame each.
    void Tap(std::string_view objectPath);
    // A press and release at a screen point (pixels, origin bottom left).
    void TapAt(float x, float y);

    game::GameFacade& Facade() const;
    flow::Flowchart& Data() const;
    game::Level& LevelAt(int index) const;
    // An object by name, active or not, anywhere under the scene's roots.
    engine::GameObject* Object(std::string_view name) const;
    bool Active(std::string_view name) const;
    // The names of the panels on the stack, bottom first.
    std::vector<std::string> StackNames() const;
    // The names of the one-shot sounds played, oldest first.
    std::vector<std::string> OneShots() const;

    game_test::GameTestWorld world;
    engine::SilentAudioBackend* audio = nullptr;
    RecordingOtherSdk* otherSdk = nullptr;
};

}  // namespace screens_test
