/*
 * Checks how a list of words becomes launch options or a single error text. Good lines are parsed
 * and compared field by field, with the untouched defaults checked separately. Bad lines form a
 * table run through one parameterised test, which compares the whole message, so a change of
 * wording in the parser must be made here too. Every case goes through one helper that supplies a
 * fixed default asset directory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "support/TestPaths.h"

namespace {

using engine::ParseCommandLine;

// The views borrow the characters of `words`, which stays alive until the call returns.
engine::ParsedCommandLine Parse(const std::vector<std::string>& words) {
    const std::vector<std::string_view> views(words.begin(), words.end());
    return ParseCommandLine(views, "/default/assets");
}

// Mixes the two ways to give a value, "--flag value" and "--flag=value" (used for --size), in one
// line.
TEST(CommandLine, EveryFlagIsRead) {
    testing_support::TempDir dir;
    const std::string script = (dir / "win.json").string(), config = (dir / "ads.json").string();
    // The script and the config are inputs and are refused when no such file exists, so empty ones
    // are made first. The screenshot, log and record files are outputs: only their directory has
    // to exist.
    std::fclose(std::fopen(script.c_str(), "w"));
    std::fclose(std::fopen(config.c_str(), "w"));
    const auto line = Parse({"--headless",
                             "--frames",
                             "5",
                             "--screenshot",
                             (dir / "shot.png").string(),
                             "--size=1080x1920",
                             "--lang",
                             "ChineseTraditional",
                             "--data-dir",
                             (dir / "data").string(),
                             "--assets",
                             dir.Path().string(),
                             "--test-level",
                             "Level2",
                             "--play-script",
                             script,
                             "--seed",
                             "4294967295",
                             "--sdk-config",
                             config,
                             "--log",
                             (dir / "run.log").string(),
                             "--record",
                             (dir / "played.json").string()});
    ASSERT_EQ(line.error, "");
    const engine::LaunchOptions& o = line.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.screenshot, (dir / "shot.png").string());
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    EXPECT_EQ(o.language, "ChineseTraditional");
    EXPECT_EQ(o.dataDir, (dir / "data").string());
    EXPECT_EQ(o.assets, dir.Path().string());
    EXPECT_EQ(o.testLevel, "Level2");
    EXPECT_EQ(o.playScript, script);
    // The largest value accepted, 2^32 - 1; the bad lines below try one more.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.sdkConfig, config);
    EXPECT_EQ(o.logFile, (dir / "run.log").string());
    EXPECT_EQ(o.record, (dir / "played.json").string());
    EXPECT_FALSE(line.help);
}

TEST(CommandLine, DefaultsWithoutFlags) {
    const auto line = Parse({});
    ASSERT_EQ(line.error, "");
    EXPECT_FALSE(line.options.headless);
    // Zero stands for "no frame limit given" and cannot be typed: an explicit "--frames 0" is an
    // error.
    EXPECT_EQ(line.options.frames, 0);
    EXPECT_EQ(line.options.width, 720);
    EXPECT_EQ(line.options.height, 1280);
    EXPECT_EQ(line.options.assets, "/default/assets");
    // The seed is an optional because 0 is itself a valid seed and could not mark its absence.
    EXPECT_FALSE(line.options.seed.has_value());
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_NE(engine::CommandLineUsage().find("--sdk-config FILE"), std::string::npos);
}

// Locale names with an encoding, a script or a modifier pass, and the text is kept just as typed
// rather than turned into an engine name. A name with a space is refused in the table below.
TEST(CommandLine, LanguageTakesEngineNamesAndLocales) {
    for (const char* language : {"Japanese", "zh_CN.UTF-8", "zh-Hant-HK", "fr_FR@euro", "es_419"}) {
        const auto line = Parse({"--lang", language});
        EXPECT_EQ(line.error, "") << language;
        EXPECT_EQ(line.options.language, language);
    }
}

// One line of words and the exact error expected for it.
struct BadLine {
    std::vector<std::string> words;
    std::string error;
};

class BadCommandLine : public ::testing::TestWithParam<BadLine> {};

// A file name longer than any file system allows.
const std::string kLongName = "/tmp/" + std::string(300, 'n');

// Errors must come back as text, never as an exception. The over-long names matter here, since
// std::filesystem queries can throw for a path the system rejects. `line` is declared outside
// because the macro wraps the assignment in its own block.
TEST_P(BadCommandLine, IsRefusedWithOneLine) {
    engine::ParsedCommandLine line;
    ASSERT_NO_THROW(line = Parse(GetParam().words));
    EXPECT_EQ(line.error, GetParam().error);
    EXPECT_EQ(line.error.find('\n'), std::string::npos);
}

// The numeric rows sit around the limits: 0 and -3 frames, a trailing letter in 12x, a width of 0
// or 9000 where 1 to 8192 is allowed, and the seed 4294967296, which is 2^32 and no longer fits 32
// bits. A missing value and an empty one ("--data-dir=") give different messages.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadCommandLine,
    ::testing::Values(
        BadLine{{"--bogus"}, "unknown option '--bogus'"}, BadLine{{"stray"}, "unexpected argument 'stray'"},
        BadLine{{"--frames"}, "--frames needs a value"},
        BadLine{{"--frames", "0"}, "--frames: expected a positive whole number, got '0'"},
        BadLine{{"--frames", "-3"}, "--frames: expected a positive whole number, got '-3'"},
        BadLine{{"--frames=12x"}, "--frames: expected a positive whole number, got '12x'"},
        BadLine{{"--size", "720"}, "--size: expected WIDTHxHEIGHT in pixels (1 to 8192 each), got '720'"},
        BadLine{{"--size", "0x100"}, "--size: expected WIDTHxHEIGHT in pixels (1 to 8192 each), got '0x100'"},
        BadLine{{"--size", "9000x100"},
                "--size: expected WIDTHxHEIGHT in pixels (1 to 8192 each), got '9000x100'"},
        BadLine{{"--seed", "4294967296"},
                "--seed: expected a whole number from 0 to 4294967295, got '4294967296'"},
        BadLine{{"--lang", "zh CN"},
                "--lang: expected a language name such as ChineseSimplified, got 'zh CN'"},
        BadLine{{"--assets", "/no/such/dir"}, "--assets: no directory '/no/such/dir'"},
        BadLine{{"--play-script", "/no/such.json"}, "--play-script: no file '/no/such.json'"},
        BadLine{{"--screenshot", "/no/such/dir/shot.png"},
                "--screenshot: no directory for '/no/such/dir/shot.png'"},
        BadLine{{"--record", "/no/such/dir/played.json"},
                "--record: no directory for '/no/such/dir/played.json'"},
        BadLine{{"--assets", kLongName}, "--assets: no directory '" + kLongName + "'"},
        BadLine{{"--sdk-config", kLongName}, "--sdk-config: no file '" + kLongName + "'"},
        BadLine{{"--log", kLongName + "/log.txt"}, "--log: no directory for '" + kLongName + "/log.txt'"},
        BadLine{{"--data-dir="}, "--data-dir: the value is empty"},
        BadLine{{"--headless=yes"}, "--headless takes no value"}));

}  // namespace
