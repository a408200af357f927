// Fades the music manager's music volume to a value over a time; the block can wait for it.
#pragma once

#include "flow/Command.h"
#include "flow/ValueSlot.h"

namespace flow {

class SetMusicVolume : public Command {
    TB_COMPONENT(SetMusicVolume)
  public:
    FloatSlot volume{1.0f};
    float fadeDuration = 1.0f;
    bool waitUntilFinished = false;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {242, 209, 176, 255}; }
};

}  // namespace flow
