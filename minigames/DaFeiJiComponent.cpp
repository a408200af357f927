/*
 * Runs the shooter from one controller: Start fills the pool, and Update only counts down the
 * cooldown. Everything else happens on calls from outside. The button and steering methods are
 * registered by name, so level data can bind them; Bullet and Enemy call in to report hits. Shoot,
 * the two fire buttons and the pool share currBulletType, currZiDanIndex and shootCD. Both endings
 * go through StartBlock: "win" from a bomb's hit, "lose" at the end of ExplosionRoutine.
 */
#include "minigames/DaFeiJiComponent.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "flow/Clickable2D.h"
#include "flow/Flowchart.h"
#include "flow/MusicManager.h"
#include "game/GameFacade.h"
#include "minigames/Bullet.h"
#include "minigames/ScreenMgr.h"

namespace game {

// shootPoint is not registered: Start takes it from the craft's children. The pool and the
// cooldown are private working state and are not offered to level data either.
TB_REGISTER(DaFeiJiComponent, Component) {
    r.Field("Flowchart", &DaFeiJiComponent::Flowchart);
    r.Field("ZiDan_Bt", &DaFeiJiComponent::ZiDan_Bt);
    r.Field("ZhaDan_Bt", &DaFeiJiComponent::ZhaDan_Bt);
    r.Field("ZiDan_Go", &DaFeiJiComponent::ZiDan_Go);
    r.Field("ZidanSprite", &DaFeiJiComponent::ZidanSprite);
    r.Field("ZhaDanSprite", &DaFeiJiComponent::ZhaDanSprite);
    r.Field("Player", &DaFeiJiComponent::Player);
    r.Field("BulletAC", &DaFeiJiComponent::BulletAC);
    r.Field("Speed", &DaFeiJiComponent::Speed);
    r.Field("CD", &DaFeiJiComponent::CD);
    r.Field("EnemyCount", &DaFeiJiComponent::EnemyCount);
    r.Method("OnZiDan_BtClick", &DaFeiJiComponent::OnZiDan_BtClick);
    r.Method("OnZhaDan_BtClick", &DaFeiJiComponent::OnZhaDan_BtClick);
    r.Method("CtrlLeftMove", &DaFeiJiComponent::CtrlLeftMove);
    r.Method("CtrlRightMove", &DaFeiJiComponent::CtrlRightMove);
    r.Method("Shoot", &DaFeiJiComponent::Shoot);
}

namespace {
// 149 canvas units of the width stay free of the craft; 100 canvas units make one world unit.
constexpr float kCanvasMargin = 149.0f;
constexpr float kCanvasUnitsPerWorldUnit = 100.0f;
constexpr float kExplosionSeconds = 0.2f;
}  // namespace

// The two checks are independent. A missing craft only moves the muzzle to the controller's own
// position; a bad template leaves the pool slots empty, so Shoot returns early.
void DaFeiJiComponent::Start() {
    if (!Player || Player->ChildCount() == 0) {
        engine::Log::Error(GetGameObject()->Name() +
                           ": the shooter's craft and its muzzle child are missing");
    } else {
        shootPoint = Player->GetChild(0);
    }
    // Started before the template check, so that the steering limit is read even when the pool
    // cannot be built.
    StartCoroutine(ReadMaxMovePoint());
    if (!ZiDan_Go || !ZiDan_Go->GetComponent<Bullet>() || !ZiDan_Go->GetComponent<engine::SpriteRenderer>()) {
        // An empty pool fires nothing rather than showing shots that do not behave as shots.
        engine::Log::Error(GetGameObject()->Name() +
                           ": the shooter's projectile template needs a Bullet and a SpriteRenderer");
        return;
    }
    const engine::Vector3 muzzle = shootPoint ? shootPoint->Position() : GetTransform()->Position();
    for (engine::Ref<engine::GameObject>& entry : ziDanArry) {
        // The copies hang under the controller, not under the craft, so steering does not drag
        // along shots already in flight.
        engine::GameObject* copy = engine::Instantiate(*ZiDan_Go, GetTransform(), false);
        copy->GetTransform()->SetPosition(muzzle);
        copy->GetTransform()->SetRotation(engine::EulerDegrees({0.0f, 0.0f, 0.0f}));
        copy->SetActive(false);
        copy->GetComponent<Bullet>()->DaFeiJiComponent = this;
        entry = copy;
    }
}

engine::Routine DaFeiJiComponent::ReadMaxMovePoint() {
    co_await engine::WaitForEndOfFrame{};
    const ScreenMgr* screen = ScreenMgr::Instance.Get();
    // Halved because the limit applies to both sides of x = 0. A canvas 640 units wide gives (640
    // - 149) x 0.5 / 100 = 2.455, the same as the starting limit; one 1080 wide gives 4.655.
    // Without a ScreenMgr the starting limit stays.
    if (screen) maxMovePoint = (screen->CanvasWidth - kCanvasMargin) * 0.5f / kCanvasUnitsPerWorldUnit;
}

void DaFeiJiComponent::Update() {
    // Left to fall below zero: only its sign matters.
    shootCD -= engine::Time::DeltaTime();
}

void DaFeiJiComponent::OnZiDan_BtClick() {
    // The choice is stored even when the cooldown then blocks the shot, so a later call of Shoot
    // by name fires the kind pressed last.
    currBulletType = BulletType::ZiDan;
    Shoot();
}

void DaFeiJiComponent::OnZhaDan_BtClick() {
    currBulletType = BulletType::ZhaDan;
    Shoot();
}

// The limit is tested before the step, so the craft can end one step past it, and from there
// only move back.
void DaFeiJiComponent::CtrlLeftMove() {
    if (!Player || Player->Position().x < -maxMovePoint) return;
    Player->Translate({-Speed * engine::Time::DeltaTime(), 0.0f, 0.0f});
}

void DaFeiJiComponent::CtrlRightMove() {
    // With a limit of 2.455 and a step of 0.05, a craft at 2.45 still moves to 2.50; the next call
    // to the right does nothing.
    if (!Player || Player->Position().x > maxMovePoint) return;
    Player->Translate({Speed * engine::Time::DeltaTime(), 0.0f, 0.0f});
}

void DaFeiJiComponent::Shoot() {
    if (shootCD > 0.0f) return;
    engine::GameObject* entry = ziDanArry[static_cast<std::size_t>(currZiDanIndex)].Get();
    // An empty slot returns before the index and the cooldown change, so it does not use up a turn
    // and the next call tries the same slot.
    if (!entry) return;
    // A shot still in flight is simply taken back to the muzzle.
    entry->GetTransform()->SetPosition(shootPoint ? shootPoint->Position() : GetTransform()->Position());
    const bool bomb = currBulletType == BulletType::ZhaDan;
    // Neither component is tested here, because Start fills the pool only from a template that
    // carries both. The picture and the type are rewritten on each firing, since the slot may have
    // held the other kind before.
    entry->GetComponent<engine::SpriteRenderer>()->sprite = bomb ? ZhaDanSprite : ZidanSprite;
    entry->GetComponent<Bullet>()->CurrBulletType = currBulletType;
    PlayAtVolume(BulletAC);
    entry->SetActive(true);
    // Ten slots at the default CD of 0.2 s mean that a shot is reused after 2 s at the earliest.
    currZiDanIndex = (currZiDanIndex + 1) % kPoolSize;
    shootCD = CD;
}

void DaFeiJiComponent::StartBlock(const char* name) const {
    flow::Block* block = Flowchart ? Flowchart->FindBlock(name) : nullptr;
    // A missing Flowchart and an unknown block name end up here alike, and nothing is started.
    if (!block) {
        engine::Log::Error(std::string("没找到Block") + name);
        return;
    }
    Flowchart->ExecuteBlock(block);
}

void DaFeiJiComponent::PlayAtVolume(const engine::AudioClip* clip) {
    const GameFacade* facade = GameFacade::Instance();
    flow::MusicManager::PlaySound(clip, facade ? facade->DataVolume() : 1.0f);
}

void DaFeiJiComponent::ExplodeCraft(engine::GameObject& craft, engine::GameObject* effectTemplate,
                                    const engine::AudioClip* sound) {
    // Hiding the craft leaves its transform readable, so the explosion can still be placed where
    // it stood.
    craft.SetActive(false);
    engine::GameObject* explosion = nullptr;
    if (effectTemplate) {
        explosion = engine::Instantiate(*effectTemplate, GetTransform(), false);
        explosion->GetTransform()->SetPosition(craft.GetTransform()->Position());
        explosion->GetTransform()->SetRotation(engine::EulerDegrees({0.0f, 0.0f, 0.0f}));
        // The template waits hidden in the level; its copy is the explosion on show.
        explosion->SetActive(true);
    } else {
        engine::Log::Error(GetGameObject()->Name() + ": an enemy has no explosion to show");
    }
    PlayAtVolume(sound);
    // Runs even when there is no explosion to show: the sound and the loss must not depend on the
    // template.
    StartCoroutine(ExplosionRoutine(explosion));
}

engine::Routine DaFeiJiComponent::ExplosionRoutine(engine::Ref<engine::GameObject> explosion) {
    co_await engine::WaitForSeconds{kExplosionSeconds};
    // The reference is tested after the wait because it may be empty, as it is when the enemy had
    // no template. "lose" starts either way.
    if (explosion) explosion->SetActive(false);
    StartBlock(kLoseBlock);
}

}  // namespace game
