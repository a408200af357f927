// The shot of one guard level: instead of flying by itself it glides once to TriPos in 3 s.
// Inside the zone tagged "sw15_xp" it can no longer be tapped away. Reaching "Enemy" plays the
// losing sequence (Lose): the other shots vanish, the camera moves left, the "sw15_xp" object
// blinks and "lose" starts 3.03 s after the touch. Touching "sw15_jk2" plays the other ending
// (Sw15_fsHide): the shot glides to the launcher's sw15_fs, which blinks from 2 s on, and
// "Sw15_fsHide" starts 4.53 s after the touch.
#pragma once

#include "engine/core/Math.h"
#include "minigames/Brid_Bullet.h"
#include "tween/Tween.h"

namespace game {

class Gq_Bullet : public Brid_Bullet {
    TB_COMPONENT(Gq_Bullet)
  public:
    static constexpr const char* kXpTag = "sw15_xp";
    static constexpr const char* kJk2Tag = "sw15_jk2";
    static constexpr const char* kFsHideBlock = "Sw15_fsHide";
    static constexpr const char* kLMoveBlock = "LMoveBtn";
    static constexpr float kGlideSeconds = 3.0f;
    static constexpr float kLoseSeconds = 3.03f;
    static constexpr float kFsHideSeconds = 4.53f;
    static constexpr float kFsGlideSeconds = 2.0f;
    // Where sw15_fs stands in that level.
    static constexpr engine::Vector3 kFsPoint{-2.94f, 0.184f, 0.0f};

    engine::Vector2 TriPos{0.0f};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Routine PlayEffect(float time) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    bool IsCanClick() const { return isCanClick; }

  private:
    engine::Routine Ani(engine::Ref<engine::GameObject> go, float waitTime);
    engine::Routine Lose();
    engine::Routine Sw15_fsHide();
    void SetColliderEnabled(bool enabled) const;
    void StartLauncherBlock(const char* name) const;

    engine::Ref<engine::GameObject> sw15_xp;
    bool isCanClick = true;
    tween::TweenId glide_;
};

}  // namespace game
