// What the two scrolling backgrounds share: two tiles that move along their own axes every
// physics step unless stopped, and the wrap that sends a tile past the end back to the start
// with its overshoot kept, so the tile behind it stays joined.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"

namespace game {

template <class Tile>
class ScrollingTiles : public engine::Component {
  public:
    float speed = 3.0f;
    engine::Ref<Tile> BG1;
    engine::Ref<Tile> BG2;
    engine::Vector2 Direction{0.0f, 0.0f};
    engine::Vector3 StartPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 EndPos{0.0f, 0.0f, 0.0f};
    bool isHorizontal = true;
    bool isStop = false;

    void StopMove() { isStop = true; }
    void PlayMove() { isStop = false; }

    // Where a tile at `at` that has run past the end starts again: at StartPos, shifted by how far
    // it overshot (along x when horizontal, else y).
    engine::Vector3 Wrapped(const engine::Vector3& at) const {
        if (isHorizontal) return {StartPos.x - (EndPos.x - at.x), StartPos.y, 0.0f};
        return {StartPos.x, StartPos.y - (EndPos.y - at.y), 0.0f};
    }

    // Registers the fields and calls of a scrolling background type.
    template <class T>
    static void Describe(engine::TypeBuilder<T>& r) {
        r.Field("speed", &T::speed);
        r.Field("BG1", &T::BG1);
        r.Field("BG2", &T::BG2);
        r.Field("Direction", &T::Direction);
        r.Field("StartPos", &T::StartPos);
        r.Field("EndPos", &T::EndPos);
        r.Field("isHorizontal", &T::isHorizontal);
        r.Field("isStop", &T::isStop);
        r.Method("StopMove", &T::StopMove);
        r.Method("PlayMove", &T::PlayMove);
    }

  protected:
    // Moves both tiles one physics step along their own axes.
    void MoveTiles() {
        const engine::Vector2 step = Direction * engine::Time::FixedDeltaTime() * speed;
        for (Tile* tile : {BG1.Get(), BG2.Get()})
            if (tile) tile->Translate({step.x, step.y, 0.0f});
    }
};

}  // namespace game
