#include "ui/PlaySoundByAni.h"

#include <charconv>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/resources/Resources.h"
#include "flow/Flowchart.h"
#include "flow/MusicManager.h"
#include "game/GameFacade.h"

namespace game {

TB_REGISTER(PlaySoundByAni, engine::Component) {
    r.Method("PlaySound", &PlaySoundByAni::PlaySound);
    r.Method("PlaySoundByIE", &PlaySoundByAni::PlaySoundByIE);
}

float PlaySoundByAni::SoundVolume() {
    GameFacade* facade = GameFacade::Instance();
    flow::Flowchart* data = facade ? facade->DataFlowchart.Get() : nullptr;
    return data ? data->GetFloatVariable(GameFacade::kVolumeVar) : 1.0f;
}

void PlaySoundByAni::PlaySound(const engine::AudioClip* clip) {
    flow::MusicManager::PlaySound(clip, SoundVolume());
}

void PlaySoundByAni::PlaySoundByIE(std::string soundName_Duration) {
    const std::size_t dash = soundName_Duration.find('-');
    if (dash == std::string::npos) {
        engine::Log::Error("PlaySoundByIE: \"" + soundName_Duration + "\" is not <sound>-<seconds>");
        return;
    }
    const std::string name = soundName_Duration.substr(0, dash);
    std::string secondsText = soundName_Duration.substr(dash + 1);
    // Only the second piece is the wait; anything after a further dash is not.
    secondsText = secondsText.substr(0, secondsText.find('-'));
    float seconds = 0.0f;
    const char* end = secondsText.data() + secondsText.size();
    auto [ptr, error] = std::from_chars(secondsText.data(), end, seconds);
    if (error != std::errc() || ptr != end) {
        engine::Log::Error("PlaySoundByIE: \"" + secondsText + "\" in \"" + soundName_Duration +
                           "\" is not a number of seconds");
        return;
    }
    StartCoroutine(PlayLater("Audios/" + name, seconds));
}

engine::Routine PlaySoundByAni::PlayLater(std::string path, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    PlaySound(engine::Resources::Load<engine::AudioClip>(path));
}

}  // namespace game
