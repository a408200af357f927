/*
 * Feeds JSON values to the field codecs of the two tween enums and looks at what reaches the field
 * and the load context. Each table row is read twice, first as an ease and then as a loop type,
 * into fields that hold known defaults. A row may therefore suit one enum and fail the other.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldCodec.h"
#include "tween/Ease.h"
#include "tween/Loop.h"

namespace enum_fields_test {

using nlohmann::json;

// Scene data write eases and loop types by name or by number; anything else keeps the default
// and names the problem.
struct Case {
    json value;
    tween::Ease ease;
    tween::Loop loop;
    std::string error;  // empty: read without errors
};

TEST(TweenEnumFields, ReadByNameOrNumber_ReportOtherValues) {
    // The number 2 fits both enums, 21 is the last ease but too high for a loop type, and 22 fits
    // neither. `true` must not pass for 1.
    const Case cases[] = {
        {"EaseOutExpo", tween::Ease::EaseOutExpo, tween::Loop::None, "unknown loop type \"EaseOutExpo\""},
        {"PingPong", tween::Ease::Linear, tween::Loop::PingPong, "unknown ease \"PingPong\""},
        {2, tween::Ease::EaseOutQuad, tween::Loop::PingPong, ""},
        {21, tween::Ease::EaseInOutBounce, tween::Loop::None, "expected loop type, found 21"},
        {22, tween::Ease::Linear, tween::Loop::None, "expected ease, found 22"},
        {-1, tween::Ease::Linear, tween::Loop::None, "expected ease, found -1"},
        {true, tween::Ease::Linear, tween::Loop::None, "expected ease, found true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        // A new context for each row, so that errors do not carry over.
        engine::LoadContext context("Scenes/Test");
        tween::Ease ease = tween::Ease::Linear;
        tween::Loop loop = tween::Loop::None;
        engine::FieldCodec<tween::Ease>::Read(ease, c.value, context);
        engine::FieldCodec<tween::Loop>::Read(loop, c.value, context);
        EXPECT_EQ(ease, c.ease);
        EXPECT_EQ(loop, c.loop);
        if (c.error.empty()) {
            EXPECT_FALSE(context.Failed());
        } else {
            // Stops here if there is no error, since front() needs a non-empty list. The ease is
            // read first, so its complaint comes first when both reads fail.
            ASSERT_TRUE(context.Failed());
            EXPECT_NE(context.Errors().front().find(c.error), std::string::npos) << context.Errors().front();
        }
    }
}

TEST(TweenEnumFields, UnknownName_ListsTheKnownOnes) {
    engine::LoadContext context("Scenes/Test");
    // Starts from Restart, not None, so that a reset to the default would show.
    tween::Loop loop = tween::Loop::Restart;
    engine::FieldCodec<tween::Loop>::Read(loop, "pingpong", context);
    EXPECT_EQ(loop, tween::Loop::Restart);
    ASSERT_EQ(context.Errors().size(), 1u);
    EXPECT_NE(context.Errors()[0].find("(\"None\", \"Restart\", \"PingPong\")"), std::string::npos)
        << context.Errors()[0];
}

}  // namespace enum_fields_test
