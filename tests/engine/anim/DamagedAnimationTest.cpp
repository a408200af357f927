// Damaged clip and controller files, written as text: each is refused with its error and the
// file's name, and nothing throws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AnimFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "support/TestWorld.h"

namespace anim_test {
namespace {

// One damaged file and the error it must cause. The text is raw rather than a json value because
// some cases cannot be built as one, such as a number too large for a double. The name becomes
// part of the test's name, so it must be unique and made of letters and digits only. The error is
// matched as a part of the logged message, which lets a case give just the telling piece.
struct DamagedFile {
    const char* name;
    const char* ending;
    std::string text;
    const char* error;
};

// Each parameter runs in a fixture of its own, with a new root and a new world, which is why every
// case can write a file with the same name, "Bad", and look at the log without clearing it first.
class DamagedAnimationFiles : public ::testing::TestWithParam<DamagedFile> {
  protected:
    AnimRoot root;
    testing_support::TestWorld world{root.Path()};
};

TEST_P(DamagedAnimationFiles, AreRefusedWithTheirError) {
    const DamagedFile& bad = GetParam();
    // AnimRoot makes only the sprite and audio folders, and an ofstream does not create missing
    // directories.
    std::filesystem::create_directories(root.Path() / "Animations");
    // Written directly instead of through AnimRoot::Write, which takes a parsed document and could
    // not produce broken text. The temporary stream closes at the end of the statement, before the
    // load.
    std::ofstream(root.Path() / "Animations" / (std::string("Bad") + bad.ending)) << bad.text;
    // The ending alone decides which type is loaded; anything other than ".anim.json" is treated
    // as a controller.
    const bool clip = std::string(bad.ending) == ".anim.json";
    const void* loaded = nullptr;
    // The cast gives both branches of the conditional a common type, as pointers to the two
    // unrelated classes would not combine. The assignment sits inside the macro so that the result
    // can be checked afterwards, and a throw ends the test here.
    ASSERT_NO_THROW(loaded = clip ? static_cast<const void*>(
                                        engine::Resources::Load<engine::AnimationClip>("Animations/Bad"))
                                  : engine::Resources::Load<engine::AnimatorController>("Animations/Bad"));
    EXPECT_EQ(loaded, nullptr);
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, std::string("Animations/Bad") + bad.ending));
    // On a mismatch the first logged line is printed, with a guard for an empty log, where
    // indexing the lines would be out of range.
    EXPECT_TRUE(world.Log().Contains(engine::LogLevel::Error, bad.error))
        << "expected \"" << bad.error << "\" in:\n"
        << (world.Log().Lines().empty() ? "(nothing logged)" : world.Log().Lines()[0].message);
}

// A valid state, so that the controller cases fail at their own fault and not for want of states.
// It is a std::string so that + can join it to the raw literals around it.
const std::string kIdle = R"({"name": "Idle"})";

// The sizes of the numbers decide which check is reached. 1e999 does not fit a double, so parsing
// itself fails and the error is about the whole file. 1e39 fits a double but exceeds the largest
// float, about 3.4e38, so it parses and must be caught where the field is read, with the place
// named. 99999999999 is likewise a valid JSON integer but is above 2147483647, the 32-bit limit.
// The other cases put a value of the wrong type in a field, or leave a needed one out.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedAnimationFiles,
    ::testing::Values(
        DamagedFile{"ClipNumberBeyondDouble", ".anim.json", R"({"length": 1e999})", "not a JSON object"},
        DamagedFile{"ClipLoopNotABoolean", ".anim.json", R"({"loop": 1})",
                    "loop: expected true or false, found 1"},
        DamagedFile{"ClipCurvesNotAList", ".anim.json", R"({"curves": {"a": 1}})",
                    "curves: expected a list, found {\"a\":1}"},
        DamagedFile{"ClipEventsNotAList", ".anim.json", R"({"events": 3})",
                    "events: expected a list, found 3"},
        DamagedFile{"CurvePathNotAString", ".anim.json",
                    R"({"curves": [{"path": 5, "property": "alpha", "keys": [{"time": 0, "value": 1}]}]})",
                    "curves[0]: \"path\" must be a child path"},
        DamagedFile{"CurvePropertyNotAString", ".anim.json",
                    R"({"curves": [{"property": 2, "keys": [{"time": 0, "value": 1}]}]})",
                    "curves[0]: unknown property"},
        DamagedFile{"KeyTimeBeyondFloat", ".anim.json",
                    R"({"curves": [{"property": "alpha", "keys": [{"time": 1e39, "value": 1}]}]})",
                    "curves[0]: a key is {\"time\": seconds"},
        DamagedFile{"KeyWithoutTime", ".anim.json",
                    R"({"curves": [{"property": "alpha", "keys": [{"value": 1}]}]})", "curves[0]: a key is"},
        DamagedFile{"KeyValueBeyondFloat", ".anim.json",
                    R"({"curves": [{"property": "position", "keys": [{"time": 0, "value": [0, 1e39]}]}]})",
                    "curves[0]: expected a finite number, found 1e+39"},
        DamagedFile{"EventTimeBeyondFloat", ".anim.json", R"({"events": [{"time": -1e39, "method": "M"}]})",
                    "events[0]: an event is"},
        DamagedFile{"EventIntTooLarge", ".anim.json",
                    R"({"events": [{"time": 0, "method": "M", "int": 99999999999}]})",
                    "events[0]: \"int\" needs a whole number that fits 32 bits, found 99999999999"},
        DamagedFile{"EventFloatBeyondFloat", ".anim.json",
                    R"({"events": [{"time": 0, "method": "M", "float": 1e39}]})",
                    "events[0]: \"float\" needs a finite number, found 1e+39"},
        DamagedFile{"LengthBeyondFloat", ".anim.json", R"({"length": 1e39})", "length: expected a length"},
        DamagedFile{"ControllerNumberBeyondDouble", ".controller.json", R"({"layers": [1e999]})",
                    "not a JSON object"},
        DamagedFile{"ParametersNotAnObject", ".controller.json",
                    R"({"parameters": [true], "layers": [{"states": [)" + kIdle + "]}]}",
                    "parameters: \"parameters\" must map names to true or false"},
        DamagedFile{"LayersNotAList", ".controller.json", R"({"layers": {"states": []}})",
                    "layers: \"layers\" must be a list"},
        DamagedFile{"LayerNameNotAString", ".controller.json",
                    R"({"layers": [{"name": 1, "states": [)" + kIdle + "]}]}",
                    "layers[0]: \"name\" must be a string"},
        DamagedFile{"TransitionsNotAList", ".controller.json",
                    R"({"layers": [{"states": [)" + kIdle + R"(], "transitions": {"from": "Idle"}}]})",
                    "layers[0]: \"transitions\" must be a list"},
        DamagedFile{
            "ConditionsNotAList", ".controller.json",
            R"({"layers": [{"states": [)" + kIdle +
                R"(], "transitions": [{"from": "Idle", "to": "Idle", "conditions": 1, "exitTime": 1}]}]})",
            "layers[0].transitions[0]: \"conditions\" must be a list"},
        DamagedFile{
            "ConditionParameterNotAString", ".controller.json",
            R"({"parameters": {"Open": false}, "layers": [{"states": [)" + kIdle +
                R"(], "transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"parameter": 1}]}]}]})",
            "no declared parameter: {\"parameter\":1}"},
        DamagedFile{"ConditionValueNotABoolean", ".controller.json",
                    R"({"parameters": {"Open": false}, "layers": [{"states": [)" + kIdle +
                        R"(], "transitions": [{"from": "Idle", "to": "Idle",
                           "conditions": [{"parameter": "Open", "value": "yes"}]}]}]})",
                    "a condition's \"value\" is true or false, found \"yes\""},
        DamagedFile{"SpeedBeyondFloat", ".controller.json",
                    R"({"layers": [{"states": [{"name": "Idle", "speed": 1e39}]}]})",
                    "layers[0].states[0]: \"speed\" needs a finite number, found 1e+39"},
        DamagedFile{"ExitTimeBeyondFloat", ".controller.json",
                    R"({"layers": [{"states": [)" + kIdle +
                        R"(], "transitions": [{"from": "Idle", "to": "Idle", "exitTime": 1e39}]}]})",
                    "\"exitTime\" needs a normalized time of at least 0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace anim_test
