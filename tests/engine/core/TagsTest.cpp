/*
 * Feeds damaged ProjectSettings.json files to the tag loader, each from its own temporary resource
 * root. The loader must not throw, must leave the tag undeclared and must log an error with the
 * file name and the reason.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Tags.h"
#include "engine/resources/Resources.h"
#include "support/TestPaths.h"

namespace {

// Tags are declared for the whole process, so every case names its own.
TEST(Tags, DamagedProjectSettingsDeclareNothingAndSayWhy) {
    struct Case {
        const char* settings;
        const char* tag;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"tags": ["DamagedA", 3]})", "DamagedA", "\"tags\" must be a list of names"},
        {R"({"tags": "DamagedB"})", "DamagedB", "\"tags\" must be a list of names"},
        {R"({"tags": ["DamagedC"], "size": 1e999})", "DamagedC", "not a JSON object (["},
        {R"(["DamagedD"])", "DamagedD", "not a JSON object"},
    };
    const std::filesystem::path previousRoot = engine::Resources::Root();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        testing_support::TempDir root;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is loaded.
        std::ofstream(root / "ProjectSettings.json") << c.settings;
        engine::Resources::SetRoot(root.Path());
        engine::LogCapture log;
        ASSERT_NO_THROW(engine::Tags::LoadDeclared());
        EXPECT_EQ(engine::Tags::Id(c.tag), engine::Tags::kUndeclared);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ProjectSettings.json"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
    }
    engine::Resources::SetRoot(previousRoot);
}

}  // namespace
