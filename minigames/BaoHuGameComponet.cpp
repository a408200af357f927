/*
 * Builds a pool of shots in Start, then has Update run down two countdowns each frame and, while
 * IsCanShoot is on, call Shoot and ChangeButtetShootSpeed. StartGame switches firing on. A shot
 * that ends the level calls back into StopBulletMove through the launcher reference it was given
 * in Start, and that switches firing off again. Pool slots are references that can be empty, so
 * the methods test a slot before they use it.
 */
#include "minigames/BaoHuGameComponet.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "flow/Flowchart.h"
#include "flow/MusicManager.h"
#include "game/GameFacade.h"
#include "minigames/Brid_Bullet.h"

namespace game {

// The countdowns and the pool index are registered beside the settings, so level data may start
// them at values other than the header's defaults. currZiDanIndex has to stay within 0 to 14,
// because Shoot uses it directly as an index into the pool.
TB_REGISTER(BaoHuGameComponet, Component) {
    r.Field("Flowchart", &BaoHuGameComponet::Flowchart);
    r.Field("ZiDan_Go", &BaoHuGameComponet::ZiDan_Go);
    r.Field("BulletAC", &BaoHuGameComponet::BulletAC);
    r.Field("ZidanSprite", &BaoHuGameComponet::ZidanSprite);
    r.Field("ZhaDanSprite", &BaoHuGameComponet::ZhaDanSprite);
    r.Field("sw15_fs", &BaoHuGameComponet::sw15_fs);
    r.Field("shootPointXMax", &BaoHuGameComponet::shootPointXMax);
    r.Field("shootPointXMin", &BaoHuGameComponet::shootPointXMin);
    r.Field("IsRandomPoint", &BaoHuGameComponet::IsRandomPoint);
    r.Field("ShootPoint", &BaoHuGameComponet::ShootPoint);
    r.Field("CD", &BaoHuGameComponet::CD);
    r.Field("shootCD", &BaoHuGameComponet::shootCD);
    r.Field("SpeedRateCD", &BaoHuGameComponet::SpeedRateCD);
    r.Field("SpeedRate", &BaoHuGameComponet::SpeedRate);
    r.Field("SpeedCD", &BaoHuGameComponet::SpeedCD);
    r.Field("currBulletType", &BaoHuGameComponet::currBulletType);
    r.Field("currZiDanIndex", &BaoHuGameComponet::currZiDanIndex);
    r.Field("IsCanShoot", &BaoHuGameComponet::IsCanShoot);
    r.Method("StartGame", &BaoHuGameComponet::StartGame);
    r.Method("GameOver", &BaoHuGameComponet::GameOver);
    r.Method("StopBulletMove", &BaoHuGameComponet::StopEveryBulletMove);
}

void BaoHuGameComponet::Start() {
    const engine::GameObject* templateGo = ZiDan_Go.Get();
    if (!templateGo || !templateGo->GetComponent<Brid_Bullet>()) {
        engine::Log::Error(GetGameObject()->Name() +
                           ": the shot template is missing or carries no Brid_Bullet");
        // ziDanArry stays empty here; Shoot tests for that, so the level goes on without firing.
        return;
    }
    const engine::Vector3 at = ShootPoint ? ShootPoint->Position() : GetTransform()->Position();
    ziDanArry.reserve(kPoolSize);
    for (int i = 0; i < kPoolSize; ++i) {
        engine::GameObject* copy = engine::Instantiate(*templateGo, GetTransform(), false);
        copy->GetTransform()->SetPosition(at);
        copy->GetTransform()->SetRotation(engine::EulerDegrees({0.0f, 0.0f, 0.0f}));
        copy->SetActive(false);
        Brid_Bullet* shot = copy->GetComponent<Brid_Bullet>();
        shot->BaoHuGameComponet = this;
        ziDanArry.emplace_back(shot);
    }
}

void BaoHuGameComponet::Update() {
    const float dt = engine::Time::DeltaTime();
    // Both countdowns run even while firing is off. With the defaults, if StartGame comes 5 s
    // after the start, SpeedRateCD stands near -3, so the next Update fires a shot and speeds the
    // pool up in the same frame.
    shootCD -= dt;
    SpeedRateCD -= dt;
    if (!IsCanShoot) return;
    Shoot();
    ChangeButtetShootSpeed();
}

void BaoHuGameComponet::Shoot() {
    if (shootCD > 0.0f || ziDanArry.empty()) return;
    if (Brid_Bullet* shot = ziDanArry[static_cast<std::size_t>(currZiDanIndex)].Get()) {
        const engine::Vector3 point = ShootPoint ? ShootPoint->Position() : GetTransform()->Position();
        // A random point varies only x; the height still comes from ShootPoint, or from the
        // launcher itself when there is none.
        shot->GetTransform()->SetPosition(
            IsRandomPoint
                ? engine::Vector3{engine::Random::Range(shootPointXMin, shootPointXMax), point.y, 0.0f}
                : point);
        // A slot keeps the picture and type of its last firing, so both are set anew before the
        // shot is shown. The type also decides whether touching the protected object loses the
        // level.
        if (auto* picture = shot->GetComponent<engine::SpriteRenderer>())
            picture->sprite = currBulletType == BulletType::ZiDan ? ZidanSprite : ZhaDanSprite;
        shot->CurrBulletType = currBulletType;
        const GameFacade* facade = GameFacade::Instance();
        flow::MusicManager::PlaySound(BulletAC, facade ? facade->DataVolume() : 1.0f);
        // IsCanMove is left alone: an entry frozen by StopBulletMove stays frozen.
        shot->GetGameObject()->SetActive(true);
    }
    // An empty slot still uses up its turn: the index and the cooldown move on without a shot. At
    // the default CD of 0.4 s a slot comes round again after 15 x 0.4 = 6 s or slightly more, and
    // a shot still flying then is taken back to the launch point.
    currZiDanIndex = (currZiDanIndex + 1) % kPoolSize;
    shootCD = CD;
}

void BaoHuGameComponet::ChangeButtetShootSpeed() {
    if (SpeedRateCD > 0.0f) return;
    // Speed itself is overwritten, so the gain compounds: with the defaults 3.0 becomes 3.6, then
    // 4.32. Gq_Bullet glides for a fixed time without reading Speed, so this does not quicken it.
    for (const engine::Ref<Brid_Bullet>& shot : ziDanArry)
        if (shot) shot->Speed *= 1.0f + SpeedRate;
    SpeedRateCD = SpeedCD;
}

void BaoHuGameComponet::GameOver() {
    IsCanShoot = false;
    StopBulletMove(nullptr);
}

// Gq_Bullet passes itself as speBullet while it plays an ending, because hiding it would end the
// routines it is running.
void BaoHuGameComponet::StopBulletMove(Brid_Bullet* speBullet) {
    IsCanShoot = false;
    for (const engine::Ref<Brid_Bullet>& shot : ziDanArry) {
        if (!shot || shot.Get() == speBullet) continue;
        shot->IsCanMove = false;
        shot->GetGameObject()->SetActive(false);
    }
}

}  // namespace game
