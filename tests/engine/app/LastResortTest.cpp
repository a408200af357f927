/*
 * Runs callables through RunToExitCode and checks that a normal return passes its code on
 * silently, while anything thrown turns into exit code 1 and one error line in the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/LastResort.h"
#include "engine/core/Log.h"

namespace {

TEST(LastResort, AnythingThrownBecomesOneLoggedLineAndExitCodeOne) {
    struct Case {
        const char* name;
        std::function<int()> run;
        int exitCode;
        const char* logged;  // null: nothing logged
    };
    // The lambdas that only throw spell out `-> int`, as they would otherwise return void and not
    // fit the field. "[1e999]" is well-formed JSON whose number is too large for a double, so the
    // parser itself throws.
    const Case cases[] = {
        {"a normal run", [] { return 3; }, 3, nullptr},
        {"a standard exception", []() -> int { throw std::runtime_error("the disk left"); }, 1,
         "the disk left"},
        {"a library exception", [] { return nlohmann::json::parse("[1e999]").get<int>(); }, 1,
         "number overflow"},
        {"anything else", []() -> int { throw 42; }, 1, "not a standard exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the line counts below hold that case's output alone.
        engine::LogCapture log;
        int code = 0;
        ASSERT_NO_THROW(code = engine::RunToExitCode(c.run));
        EXPECT_EQ(code, c.exitCode);
        if (!c.logged) {
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << log.Lines()[0].message;
    }
}

}  // namespace
