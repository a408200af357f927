// A fresh headless world for one test: empty scene, time at zero, the log captured (and kept
// off stderr), the asset root set. Step frames with exact times.
#pragma once

#include <filesystem>

#include "engine/core/Log.h"

namespace testing_support {

class TestWorld {
  public:
    // assetRoot: the shipped assets by default.
    explicit TestWorld(const std::filesystem::path& assetRoot = {});
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    void Step(int frames = 1, float deltaTime = 1.0f / 60.0f);
    // Steps whole frames of deltaTime until at least `seconds` of game time have passed.
    void StepSeconds(float seconds, float deltaTime = 1.0f / 60.0f);

    engine::LogCapture& Log() { return log_; }

  private:
    engine::LogCapture log_;
};

}  // namespace testing_support
