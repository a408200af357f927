/*
 * A flowchart command that writes a slot's value into an audio source's volume and goes on at
 * once. Without a source it logs an error and still continues.
 */
#include "ui/SetSourceVolume.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace game {

TB_REGISTER(SetSourceVolume, flow::Command) {
    r.Field("audioSource", &SetSourceVolume::audioSource);
    r.Field("volume", &SetSourceVolume::volume);
}
FLOW_MENU(SetSourceVolume, flow::MenuKind::Command, "Audio", "Set Source Volume",
          "Sets the volume of an audio source, such as the background music.")

void SetSourceVolume::OnEnter() {
    // The slot is read when the command runs, then clamped: 1.5 becomes 1.0 and -0.2 becomes 0.0.
    if (engine::AudioSource* source = audioSource.Get())
        source->volume = std::clamp(volume.Value(), 0.0f, 1.0f);
    else
        engine::Log::Error("SetSourceVolume in " + Name() + " has no audio source");
    Continue();
}

std::string SetSourceVolume::GetSummary() const {
    if (!audioSource) return "Error: No audio source selected";
    return audioSource->Name() + " : " + volume.Describe();
}

}  // namespace game
