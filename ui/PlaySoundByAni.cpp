/*
 * Offers two calls to animation events: one plays a clip at once, the other takes a sound name and
 * a delay packed into one string. The delayed call ends in the immediate one, so both use the same
 * volume rule.
 */
#include "ui/PlaySoundByAni.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/resources/Resources.h"
#include "flow/MusicManager.h"
#include "game/CallArguments.h"
#include "game/GameFacade.h"

namespace game {

TB_REGISTER(PlaySoundByAni, engine::Component) {
    r.Method("PlaySound", &PlaySoundByAni::PlaySound);
    r.Method("PlaySoundByIE", &PlaySoundByAni::PlaySoundByIE);
}

void PlaySoundByAni::PlaySound(const engine::AudioClip* clip) {
    const GameFacade* facade = GameFacade::Instance();
    // Without a facade the sound plays at full volume, 1.0.
    flow::MusicManager::PlaySound(clip, facade ? facade->DataVolume() : 1.0f);
}

void PlaySoundByAni::PlaySoundByIE(std::string soundName_Duration) {
    // Pieces after the second are not part of the wait.
    const std::vector<std::string> pieces = SplitAtDashes(soundName_Duration);
    if (pieces.size() < 2) {
        engine::Log::Error("PlaySoundByIE: \"" + soundName_Duration + "\" is not <sound>-<seconds>");
        return;
    }
    float seconds = 0.0f;
    if (!ParseDecimal(pieces[1], seconds)) {
        engine::Log::Error("PlaySoundByIE: \"" + pieces[1] + "\" in \"" + soundName_Duration +
                           "\" is not a number of seconds");
        return;
    }
    StartCoroutine(PlayLater("Audios/" + pieces[0], seconds));
}

// The path is taken by value so that the coroutine keeps its own copy through the wait. Clip and
// volume are both read after it.
engine::Routine PlaySoundByAni::PlayLater(std::string path, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    PlaySound(engine::Resources::Load<engine::AudioClip>(path));
}

}  // namespace game
