/*
 * Replaces the common shot's flight, contact and tap, and keeps its burst, sound and place in the
 * pool. Each ending is played by two routines side by side: Lose or Sw15_fsHide keeps the time and
 * starts the flowchart block, while Ani blinks an object and shows the burst. They do not signal
 * each other, so their durations must be changed together.
 */
#include "minigames/Gq_Bullet.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/Register.h"
#include "flow/Flowchart.h"
#include "game/GameFacade.h"
#include "minigames/BaoHuGameComponet.h"

namespace game {

TB_REGISTER(Gq_Bullet, Brid_Bullet) {
    Brid_Bullet::Describe(r);
    r.Field("TriPos", &Gq_Bullet::TriPos);
}

namespace {
constexpr float kBlinkSeconds = 0.5f;
// Slightly longer than a fade, so that each one is over before the next begins.
constexpr float kBlinkStepSeconds = 0.51f;
constexpr float kBeforeBlinkSeconds = 0.5f;
constexpr float kAfterBurstSeconds = 0.5f;
}  // namespace

void Gq_Bullet::Start() {
    // The base picks up the burst child, which PlayEffect and Ani need.
    Brid_Bullet::Start();
    sw15_xp = engine::GameObject::FindWithTag(kXpTag);
}

void Gq_Bullet::Update() {
    if (!IsCanMove) return;
    // Once per shot object: a shot fired again later does not glide anew.
    IsCanMove = false;
    // The glide takes the same time whatever the distance. Its id is kept so that Sw15_fsHide can
    // stop it.
    glide_ = tween::MoveTo(
        GetGameObject(),
        {.position = {TriPos.x, TriPos.y, 0.0f}, .time = kGlideSeconds, .easeType = tween::Ease::Linear});
}

void Gq_Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject* zone = other.GetGameObject();
    if (zone->CompareTag(kEnemyTag) && CurrBulletType == BulletType::ZiDan) StartCoroutine(Lose());
    if (zone->CompareTag(kXpTag)) isCanClick = false;
    if (zone->CompareTag(kJk2Tag)) StartCoroutine(Sw15_fsHide());
}

void Gq_Bullet::OnPointerClick(engine::PointerEventData& /*data*/) {
    if (isCanClick) StartCoroutine(PlayEffect(kBurstSeconds));
}

engine::Routine Gq_Bullet::PlayEffect(float time) {
    // Without its collider a bursting shot touches nothing more.
    SetColliderEnabled(false);
    if (effect_Go) effect_Go->SetActive(true);
    PlayEffectSound();
    co_await engine::WaitForSeconds{time};
    if (effect_Go) effect_Go->SetActive(false);
    // Switched back on before the hide, which ends this routine; the pooled shot thus has its
    // collider again when it is next fired.
    SetColliderEnabled(true);
    GetGameObject()->SetActive(false);
}

engine::Routine Gq_Bullet::Lose() {
    // Passing this shot keeps it active, and with it the routines that play the ending.
    if (game::BaoHuGameComponet* launcher = BaoHuGameComponet.Get()) launcher->StopBulletMove(this);
    StartCoroutine(Ani(sw15_xp, 0.0f));
    co_await engine::WaitForSeconds{kLoseSeconds};
    // No wait may come between hiding the shot and starting the block: the routine of a hidden
    // shot is not resumed.
    HideShotAndEffect();
    StartLauncherBlock(kLoseBlock);
}

engine::Routine Gq_Bullet::Sw15_fsHide() {
    game::BaoHuGameComponet* launcher = BaoHuGameComponet.Get();
    if (launcher) launcher->StopBulletMove(this);
    // The glide to TriPos gives way to this one.
    tween::Stop(glide_);
    tween::MoveTo(GetGameObject(),
                  {.position = kFsPoint, .time = kFsGlideSeconds, .easeType = tween::Ease::Linear});
    // With the 1.5 s wait, Ani starts the burst at 1.5 + 0.5 + 4 x 0.51 = 4.04 s, about half a
    // second before the shot is hidden.
    StartCoroutine(Ani(launcher ? launcher->sw15_fs : nullptr, 1.5f));
    co_await engine::WaitForSeconds{kFsHideSeconds};
    HideShotAndEffect();
    StartLauncherBlock(kFsHideBlock);
}

// Called from Lose with no extra wait, it starts the burst at 0.5 + 4 x 0.51 = 2.54 s and would
// end at 3.04 s. Lose hides the shot at 3.03 s, which cuts the last wait short.
engine::Routine Gq_Bullet::Ani(engine::Ref<engine::GameObject> go, float waitTime) {
    if (GameFacade* facade = GameFacade::Instance()) {
        facade->ShowZzScence();
        facade->BlockStartExecution(kLMoveBlock);
    }
    co_await engine::WaitForSeconds{waitTime};
    co_await engine::WaitForSeconds{kBeforeBlinkSeconds};
    for (int blink = 0; blink < 2; ++blink) {
        // Each blink fades to half and back, so the object ends fully opaque.
        for (const float alpha : {0.5f, 1.0f}) {
            tween::ColorTo(go.Get(), {.color = {1.0f, 1.0f, 1.0f, alpha}, .time = kBlinkSeconds});
            co_await engine::WaitForSeconds{kBlinkStepSeconds};
        }
    }
    if (effect_Go) effect_Go->SetActive(true);
    PlayEffectSound();
    co_await engine::WaitForSeconds{kAfterBurstSeconds};
}

void Gq_Bullet::SetColliderEnabled(bool enabled) const {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(enabled);
}

void Gq_Bullet::StartLauncherBlock(const char* name) const {
    const game::BaoHuGameComponet* launcher = BaoHuGameComponet.Get();
    // Without a launcher or its flowchart the ending finishes with the shot hidden and no block
    // started.
    if (launcher && launcher->Flowchart) launcher->Flowchart->ExecuteBlock(name);
}

}  // namespace game
