// Shared set-up for the tween tests: a fresh world, objects, and frame stepping at 60 fps.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"
#include "tween/Tween.h"

namespace tween_test {

constexpr float kFrame = 1.0f / 60.0f;

inline ::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                       float tolerance = 1e-3f) {
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

class TweenTest : public ::testing::Test {
  protected:
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
    }
    static engine::Vector3 Position(engine::GameObject* object) { return object->GetTransform()->Position(); }
    void Frames(int count) { world.Step(count, kFrame); }
    // Steps until `done` holds (at most `limit` frames); the number of frames stepped.
    template <class F>
    int FramesUntil(F done, int limit = 10000) {
        int frames = 0;
        while (!done() && frames < limit) {
            world.Step(1, kFrame);
            ++frames;
        }
        return frames;
    }

    testing_support::TestWorld world;
};

}  // namespace tween_test
