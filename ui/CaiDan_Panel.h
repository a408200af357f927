// The menu: the volume slider, over the level. Standard panel visibility; while it is shown the
// input mask over the level scene (the facade's ZZ) is up, whoever raised it before.
#pragma once

#include "ui/BasePanel.h"

namespace engine {
class Slider;
}
namespace flow {
class FloatVariable;
}

namespace game {

class CaiDan_Panel : public BasePanel {
    TB_COMPONENT(CaiDan_Panel)
  public:
    // Background music plays at this share of the sound volume.
    static constexpr float kBGVolumeShare = 0.4f;

    engine::Ref<engine::Slider> VolumeSlider;
    // The data flowchart's "Volume" and "BGVolume", looked up on use.
    engine::Ref<flow::FloatVariable> volumeVariable;
    engine::Ref<flow::FloatVariable> bgVolumeVariable;

    void OnEnter() override;
    void OnResume() override;
    void OnExit() override;

    // The slider moved; only a move by the player (byDrag) changes the volumes, then the data
    // flowchart's "Volume_Changed" applies and keeps them.
    void OnVolumeChanged(bool byDrag);
};

}  // namespace game
