/*
 * Hands the fade to the music manager. Without waiting, the block goes on while the fade runs;
 * with waiting, the manager's callback is what makes it go on.
 */
#include "flow/commands/SetMusicVolume.h"

#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "flow/MusicManager.h"

namespace flow {

TB_REGISTER(SetMusicVolume, Command) {
    r.Field("volume", &SetMusicVolume::volume);
    r.Field("fadeDuration", &SetMusicVolume::fadeDuration);
    r.Field("waitUntilFinished", &SetMusicVolume::waitUntilFinished);
}
FLOW_MENU(SetMusicVolume, MenuKind::Command, "Audio", "Set Music Volume",
          "Fades the music volume to a value over a number of seconds.")

void SetMusicVolume::OnEnter() {
    if (!waitUntilFinished) {
        MusicManager::Instance().SetAudioVolume(volume.Value(), fadeDuration);
        return Continue();
    }
    // The callback runs later, when this command may be gone, so it holds a Ref and does nothing
    // if that no longer resolves.
    engine::Ref<SetMusicVolume> self(this);
    MusicManager::Instance().SetAudioVolume(volume.Value(), fadeDuration, [self] {
        if (SetMusicVolume* command = self.Get()) command->Continue();
    });
}

std::string SetMusicVolume::GetSummary() const {
    return "Set to " + volume.Describe() + " over " + ToText(fadeDuration) + " seconds";
}

}  // namespace flow
