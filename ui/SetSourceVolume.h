// Sets an audio source's volume (the background music's, from the data flowchart's
// "BGVolume"), then goes on.
#pragma once

#include <string>

#include "flow/Command.h"
#include "flow/ValueSlot.h"

namespace engine {
class AudioSource;
}

namespace game {

class SetSourceVolume : public flow::Command {
    TB_COMPONENT(SetSourceVolume)
  public:
    engine::Ref<engine::AudioSource> audioSource;
    // 0..1; values outside are clamped.
    flow::FloatSlot volume{1.0f};

    void OnEnter() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {242, 209, 176, 255}; }
};

}  // namespace game
