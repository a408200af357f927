// Plays a sound once through the music manager, at a volume; the block can wait for its end.
#pragma once

#include "flow/Command.h"
#include "flow/ValueSlot.h"

namespace engine {
class AudioClip;
}

namespace flow {

class PlaySound : public Command {
    TB_COMPONENT(PlaySound)
  public:
    const engine::AudioClip* soundClip = nullptr;
    FloatSlot volume{1.0f};
    bool waitUntilFinished = false;

    void OnEnter() override;
    void OnStopExecuting() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {242, 209, 176, 255}; }

    // The delayed call at the end of the sound.
    void OnSoundFinished();
};

}  // namespace flow
