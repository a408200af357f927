// The arguments of each tween call, one struct per call, written with designated initialisers:
//   tween::MoveTo(go, {.position = target, .time = 0.15f, .easeType = tween::Ease::Linear,
//                      .onComplete = {panel, "OnPageBtnComplite"}});
// Every struct ends with the same timing fields, in this order (designated initialisers must
// follow it): name, time, speed, delay, easeType, loopType, [isLocal or space], onStart, onComplete.
//
// time   seconds from start to end (default 1);
// speed  when above 0, the duration is the distance to cover ÷ speed instead of `time`
//        (units, degrees or colour steps per second, by the kind of tween);
// delay  seconds before the tween starts; its start values are taken when the delay is over;
// name   lets StopByName stop it.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "tween/Callback.h"
#include "tween/ColorAccess.h"
#include "tween/Ease.h"
#include "tween/Loop.h"

namespace tween {

enum class Axis { X, Y, Z };

// To a position: world coordinates, or the parent's local ones when isLocal.
struct MoveToArgs {
    engine::Vector3 position{0.0f};
    std::string name{};
    float time = 1.0f;
    float speed = 0.0f;
    float delay = 0.0f;
    Ease easeType = Ease::Linear;
    Loop loopType = Loop::None;
    bool isLocal = false;
    Callback onStart{};
    Callback onComplete{};
};

// By an offset from where the object is when the tween starts.
struct MoveByArgs {
    engine::Vector3 amount{0.0f};
    std::string name{};
    float time = 1.0f;
    float speed = 0.0f;
    float delay = 0.0f;
    Ease easeType = Ease::Linear;
    Loop loopType = Loop::None;
    bool isLocal = false;
    Callback onStart{};
    Callback onComplete{};
};

// One coordinate to a value; the other two are left to whatever else moves them.
struct MoveAxisArgs {
    Axis axis = Axis::X;
    float value = 0.0f;
    std::string name{};
    float time = 1.0f;
    float speed = 0.0f;
    float delay = 0.0f;
    Ease easeType = Ease::Linear;
    Loop loopType = Loop::None;
    bool isLocal = false;
    Callback onStart{};
    Callback onComplete{};
};

// Along a smooth curve (Catmull-Rom) through the points of a TweenPath registered under
// `path`, from the object's position through every point, at an even pace; `reversed` takes
// the points from last to first. With isLocal the points are local coordinates.
struct MovePathArgs {
    std::string path{};
    bool reversed = false;
    std::string name{};
    float time = 1.0f;
    float speed = 0.0f;
    float delay = 0.0f;
    Ease easeType = Ease::Linear;
    Loop loopType = Loop::None;
    bool isLocal = false;
    Callback onStart{};
    Callback onComplete{};
};

// To Euler angles in degrees, each axis the short way round.
struct RotateToArgs {
    engine::Vector3 rotation{0.0f};
    std::string name{};
    float time = 1.0f;
    float speed = 0.0f;
    float delay = 0.0f;
    Ease easeType = Ease::Linear;
    Loop loopType = Loop::None;
    bool isLocal = false;
    Callback onStart{};
    Callback onComplete{};
};

// By whole turns per axis (1 = 360 degrees), about the object's own axes or the world's.
struct RotateByArgs {
    engine::Vector3 amount{0.0f};
    std::string name{};
    float time = 1.0f;
    float speed = 0.0f;
    float delay = 0.0f;
    Ease easeType = Ease::Linear;
    Loop loopType = Loop::None;
    engine::Space space = engine::Space::Self;
    Callback onStart{};
    Callback onComplete{};
};

// The local scale.
struct ScaleToArgs {
    engine::Vector3 scale{1.0f};
    std::string name{};
    float time = 1.0f;
    float speed = 0.0f;
    float delay = 0.0f;
    Ease easeType = Ease::Linear;
    Loop loopType = Loop::None;
    Callback onStart{};
    Callback onComplete{};
};

// A colour of the object (see ColorTarget).
struct ColorToArgs {
    engine::Color color{};
    ColorTarget target = ColorTarget::Auto;
    std::string name{};
    float time = 1.0f;
    float speed = 0.0f;
    float delay = 0.0f;
    Ease easeType = Ease::Linear;
    Loop loopType = Loop::None;
    Callback onStart{};
    Callback onComplete{};
};

// Only the alpha of a colour of the object; red, green and blue are left alone.
struct FadeToArgs {
    float alpha = 0.0f;
    ColorTarget target = ColorTarget::Auto;
    std::string name{};
    float time = 1.0f;
    float speed = 0.0f;
    float delay = 0.0f;
    Ease easeType = Ease::Linear;
    Loop loopType = Loop::None;
    Callback onStart{};
    Callback onComplete{};
};

}  // namespace tween
