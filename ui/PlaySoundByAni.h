// Sounds called by animation events, played once at the game's sound volume (the data
// flowchart's "Volume", read for each sound).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
}

namespace game {

class PlaySoundByAni : public engine::Component {
    TB_COMPONENT(PlaySoundByAni)
  public:
    void PlaySound(const engine::AudioClip* clip);
    // "<name>-<seconds>": plays "Audios/<name>" after that many seconds ("door-0.5").
    void PlaySoundByIE(std::string soundName_Duration);

  private:
    engine::Routine PlayLater(std::string path, float seconds);
};

}  // namespace game
