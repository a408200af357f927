/*
 * Checks that log captures nest: the inner one takes the lines while it lives, and the outer one
 * resumes afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(LogCapture, CollectsLinesWithLevelsAndRestoresPrevious) {
    engine::LogCapture outer;
    {
        engine::LogCapture inner;
        engine::Log::Error("没找到Block Start");
        EXPECT_TRUE(inner.Contains(engine::LogLevel::Error, "没找到Block"));
        EXPECT_FALSE(inner.Contains(engine::LogLevel::Warning, "没找到Block"));
    }
    engine::Log::Info("after");
    // One line, not two: the error went to the inner capture alone.
    ASSERT_EQ(outer.Lines().size(), 1u);
    EXPECT_EQ(outer.Lines()[0].message, "after");
}

}  // namespace
