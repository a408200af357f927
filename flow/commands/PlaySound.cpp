/*
 * Plays a clip through MusicManager and either continues at once or schedules OnSoundFinished
 * after the clip's length. That delayed call is found by name, so the string must match the
 * registered method.
 */
#include "flow/commands/PlaySound.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "flow/MusicManager.h"

namespace flow {

TB_REGISTER(PlaySound, Command) {
    r.Field("soundClip", &PlaySound::soundClip);
    r.Field("volume", &PlaySound::volume);
    r.Field("waitUntilFinished", &PlaySound::waitUntilFinished);
    r.Method("OnSoundFinished", &PlaySound::OnSoundFinished);
}
FLOW_MENU(PlaySound, MenuKind::Command, "Audio", "Play Sound",
          "Plays a sound once at a volume; the block can wait until it has played.")

void PlaySound::OnEnter() {
    // Without a clip there is nothing to play or wait for.
    if (!soundClip) return Continue();
    MusicManager::PlaySound(soundClip, volume.Value());
    if (waitUntilFinished)
        Invoke("OnSoundFinished", soundClip->Length());
    else
        Continue();
}

void PlaySound::OnStopExecuting() {
    // Otherwise the pending call would still continue a block that had been stopped.
    CancelInvoke("OnSoundFinished");
}

void PlaySound::OnSoundFinished() {
    Continue();
}

std::string PlaySound::GetSummary() const {
    return soundClip ? soundClip->Name() : "Error: No sound clip selected";
}

}  // namespace flow
