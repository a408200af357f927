/*
 * Swaps the clip on the facade's one background audio source when the command is entered, and puts
 * the default back when it is destroyed. Both steps find the source through the same helper, which
 * gives null without a facade. The default is loaded by path, not remembered from before.
 */
#include "ui/ChangeBGMusic.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/resources/Resources.h"
#include "flow/Menu.h"
#include "game/GameFacade.h"

namespace game {

TB_REGISTER(ChangeBGMusic, flow::Command) {
    r.Field("soundClip", &ChangeBGMusic::soundClip);
    r.Field("needRevert", &ChangeBGMusic::needRevert);
}
FLOW_MENU(ChangeBGMusic, flow::MenuKind::Command, "Audio", "ChangeBGMusic",
          "Switches the background music while the level lasts.")

namespace {

engine::AudioSource* BackgroundMusic() {
    GameFacade* facade = GameFacade::Instance();
    return facade ? facade->BgAC.Get() : nullptr;
}

}  // namespace

void ChangeBGMusic::OnEnter() {
    engine::AudioSource* music = BackgroundMusic();
    if (music && soundClip) {
        const std::string playing = music->clip ? music->clip->Name() : std::string();
        // Clips are compared by name, so re-entering with the same music does not restart it.
        if (playing != soundClip->Name()) {
            music->clip = soundClip;
            music->Play();
        }
    } else if (!soundClip) {
        engine::Log::Warning("ChangeBGMusic in " + Name() + " has no sound clip");
    }
    // Reached on every path, so a missing clip or source does not hold up the flow.
    Continue();
}

void ChangeBGMusic::OnDestroy() {
    // Depends on needRevert alone, not on whether OnEnter switched the clip.
    if (!needRevert) return;
    engine::AudioSource* music = BackgroundMusic();
    if (!music) return;
    music->clip = engine::Resources::Load<engine::AudioClip>(kDefaultMusic);
    music->Play();
}

std::string ChangeBGMusic::GetSummary() const {
    return soundClip ? soundClip->Name() : "Error: No sound clip selected";
}

}  // namespace game
