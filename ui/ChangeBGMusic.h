// A level's own background music: entering the command switches the facade's music to the
// clip (unless it is already the one playing); when the command's object goes (the level scene
// is removed) the default music "Audios/bg" comes back, if needRevert.
#pragma once

#include <string>

#include "flow/Command.h"

namespace engine {
class AudioClip;
}

namespace game {

class ChangeBGMusic : public flow::Command {
    TB_COMPONENT(ChangeBGMusic)
  public:
    static constexpr const char* kDefaultMusic = "Audios/bg";

    const engine::AudioClip* soundClip = nullptr;
    bool needRevert = true;

    void OnEnter() override;
    void OnDestroy() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {242, 209, 176, 255}; }
};

}  // namespace game
