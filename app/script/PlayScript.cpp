/*
 * Turns the JSON text of a play script into a PlayScript, or into one error message that begins
 * with the file and, for a fault in a step, gives its index. LoadPlayScript reads the file;
 * ParsePlayScript parses the text, lets Header fill in the presets and the seed, and then has Step
 * build one typed step for each entry, in order. A helper that finds a fault throws Malformed
 * through Fail, and ParsePlayScript catches it, so the first fault ends the work and no half-read
 * script is returned. Later code depends on the checks made here: Expectations.cpp reads many
 * values without testing their types again.
 */
#include "app/script/PlayScript.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/io/Files.h"
#include "engine/io/JsonRead.h"

namespace game {
namespace {

using nlohmann::json;

// A fault in the script; caught where the file and the step are known.
struct Malformed {
    // Says only what is wrong; ParsePlayScript puts the file and the step's index in front.
    std::string message;
};

// The noreturn mark lets Step end in a call to Fail without returning a value.
[[noreturn]] void Fail(std::string message) {
    throw Malformed{std::move(message)};
}

// Makes a misspelled key an error instead of a setting that is silently ignored. Callers must have
// checked that the value is an object, because items() also walks arrays, with the indices as
// keys.
void OnlyKeys(const json& object, std::initializer_list<std::string_view> allowed, std::string_view what) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view name : allowed) known = known || key == name;
        if (!known) Fail("unknown key \"" + key + "\" in " + std::string(what));
    }
}

// The reference points into the given object, so it is good only while the parsed document lives.
const json& Required(const json& object, const char* key, std::string_view what) {
    auto found = object.find(key);
    if (found == object.end()) Fail(std::string(what) + " needs \"" + key + "\"");
    return *found;
}

// Empty strings are refused because later code gives them a meaning of their own: CheckPanel uses
// an empty name for an empty stack, and CheckVariable an empty flowchart for the data flowchart.
std::string String(const json& value, std::string_view what) {
    if (!value.is_string() || value.get<std::string>().empty())
        Fail(std::string(what) + " must be a non-empty string");
    return value.get<std::string>();
}

// Far deeper than any file the game writes.
constexpr std::size_t kDeepestFile = 256;

// A longer wait is a mistake in the script, not a play-through: an hour of game time.
constexpr double kLongestWait = 3600.0;

// Zero is allowed, and there is no upper limit here: steps that take game time compare the result
// with kLongestWait themselves. Tolerances are read through this too, where 0 asks for an exact
// match.
float Seconds(const json& value, std::string_view what) {
    if (!value.is_number()) Fail(std::string(what) + " must be a number of seconds");
    const auto seconds = engine::json_read::Finite<float>(value);
    if (!seconds) Fail(std::string(what) + " must be a finite number of seconds");
    if (*seconds < 0.0f) Fail(std::string(what) + " must not be negative");
    return *seconds;
}

// Fills either the object or the point and leaves the other at its default: "Level1/Key" becomes
// an object name, [640, 360] a screen point. An array of another length, or with an entry that is
// no finite number, is a fault.
ScriptTarget Target(const json& value, std::string_view what) {
    ScriptTarget target;
    if (value.is_string()) {
        target.object = String(value, what);
    } else if (value.is_array() && value.size() == 2 && engine::json_read::Finite<float>(value[0]) &&
               engine::json_read::Finite<float>(value[1])) {
        target.point = {value[0].get<float>(), value[1].get<float>()};
    } else {
        Fail(std::string(what) + " must be an object name or a screen point [x, y]");
    }
    return target;
}

// Used both for files a script presets and for files it expects, so the same names are accepted in
// both places.
std::string FileName(const json& value, std::string_view what) {
    std::string name = String(value, what);
    if (!IsPlainRelativePath(name))
        Fail(std::string(what) + " \"" + name + "\" must be a relative path inside the data directory");
    return name;
}

ExpectStep ObjectExpectation(const json& body) {
    ExpectStep step;
    // body is const, and reading a missing key with [] on a const JSON object is undefined.
    // Expectation has seen "object", and every other read here follows a contains().
    step.subject = String(body["object"], "\"object\"");
    // kind and expected keep the last check found, so they mean something only when the count is
    // exactly one. With both "active" and "sprite" the count is 2 and the step is refused.
    int checks = 0;
    for (auto [key, kind] :
         {std::pair{"active", ExpectKind::Active}, std::pair{"sprite", ExpectKind::Sprite},
          std::pair{"text", ExpectKind::Text}, std::pair{"position", ExpectKind::Position}}) {
        if (!body.contains(key)) continue;
        ++checks;
        step.kind = kind;
        step.expected = body[key];
    }
    if (checks != 1)
        Fail("an object expectation needs exactly one of \"active\", \"sprite\", \"text\", \"position\"");
    // Comes after the count, so an object whose only check is misspelled gets the message that
    // lists the four checks, not the one about an unknown key.
    OnlyKeys(body, {"object", "active", "sprite", "text", "position", "tolerance"}, "an object expectation");
    // CheckObject reads these values with get<bool>() and get<std::string>(), which throw on
    // another type; a wrong type has to stop the script here rather than in the middle of a run.
    switch (step.kind) {
        case ExpectKind::Active:
            if (!step.expected.is_boolean()) Fail("\"active\" must be true or false");
            break;
        case ExpectKind::Sprite:
        case ExpectKind::Text:
            if (!step.expected.is_string()) Fail("the expected sprite name or text must be a string");
            break;
        case ExpectKind::Position: {
            const json& p = step.expected;
            const bool numbers = p.is_array() && (p.size() == 2 || p.size() == 3) &&
                                 std::all_of(p.begin(), p.end(), [](const json& v) {
                                     // What counts is whether a number came back, not its value,
                                     // so a coordinate of 0 passes.
                                     return engine::json_read::Finite<float>(v);
                                 });
            if (!numbers) Fail("\"position\" must be [x, y] or [x, y, z] of finite numbers");
            break;
        }
        default:
            break;
    }
    if (body.contains("tolerance")) {
        // The other three checks compare exactly, so a tolerance there would have no effect; it is
        // refused rather than ignored.
        if (step.kind != ExpectKind::Position) Fail("\"tolerance\" belongs to a position expectation");
        step.tolerance = Seconds(body["tolerance"], "\"tolerance\"");
    }
    return step;
}

// The first key found in the order below settles the kind, and OnlyKeys then refuses a second one:
// with both "log" and "setting" the fault reads as an unknown key "setting" in a log expectation.
ExpectStep Expectation(const json& body) {
    if (!body.is_object()) Fail("\"expect\" must be an object");
    if (body.contains("object")) return ObjectExpectation(body);

    ExpectStep step;
    if (body.contains("panelOnTop")) {
        OnlyKeys(body, {"panelOnTop"}, "a panel expectation");
        step.kind = ExpectKind::PanelOnTop;
        step.subject = String(body["panelOnTop"], "\"panelOnTop\"");
    } else if (body.contains("log")) {
        OnlyKeys(body, {"log", "level"}, "a log expectation");
        step.kind = ExpectKind::Log;
        step.subject = String(body["log"], "\"log\"");
        // Without a level step.level stays unset, and CheckLog then searches by the text alone.
        if (body.contains("level")) {
            const std::string level = String(body["level"], "\"level\"");
            if (level == "info")
                step.level = engine::LogLevel::Info;
            else if (level == "warning")
                step.level = engine::LogLevel::Warning;
            else if (level == "error")
                step.level = engine::LogLevel::Error;
            else
                Fail("\"level\" must be \"info\", \"warning\" or \"error\"");
        }
    } else if (body.contains("variable")) {
        OnlyKeys(body, {"variable", "flowchart", "equals", "tolerance"}, "a variable expectation");
        step.kind = ExpectKind::Variable;
        step.subject = String(body["variable"], "\"variable\"");
        if (body.contains("flowchart")) step.flowchart = String(body["flowchart"], "\"flowchart\"");
        // Any JSON type is accepted, as the variable's own type is known only in the running game;
        // VariableMatches reports a wrong type as a mismatch.
        step.expected = Required(body, "equals", "a variable expectation");
        if (body.contains("tolerance")) step.tolerance = Seconds(body["tolerance"], "\"tolerance\"");
    } else if (body.contains("setting")) {
        OnlyKeys(body, {"setting", "equals"}, "a setting expectation");
        step.kind = ExpectKind::Setting;
        step.subject = String(body["setting"], "\"setting\"");
        step.expected = Required(body, "equals", "a setting expectation");
        // SettingValue yields only numbers and strings, so an expected true, null, array or object
        // could never hold.
        if (!step.expected.is_number() && !step.expected.is_string())
            Fail("a setting is a number or a string");
    } else if (body.contains("file")) {
        OnlyKeys(body, {"file", "path", "equals"}, "a file expectation");
        step.kind = ExpectKind::File;
        step.subject = FileName(body["file"], "\"file\"");
        if (body.contains("path")) {
            if (!body["path"].is_string()) Fail("\"path\" must be a JSON pointer such as \"/0/Pass\"");
            step.pointer = body["path"].get<std::string>();
            // The pointer is built only to test its syntax: "/0/Pass" is good, "0/Pass" throws for
            // want of the leading slash, and an empty one stands for the whole file. CheckFile
            // builds it again where nothing catches the exception.
            try {
                json::json_pointer check(step.pointer);
            } catch (const json::exception&) {
                Fail("\"path\" \"" + step.pointer + "\" is no JSON pointer (such as \"/0/Pass\")");
            }
        }
        // Any JSON value may be expected here, null and whole objects included.
        step.expected = Required(body, "equals", "a file expectation");
    } else {
        Fail(
            "\"expect\" needs one of \"panelOnTop\", \"object\", \"log\", \"variable\", \"setting\", "
            "\"file\"");
    }
    return step;
}

// Each step is an object with one action key, whose value is the action's body. The checks on that
// body happen here, so the step returned needs no second look at the JSON.
ScriptStep Step(const json& entry) {
    if (!entry.is_object()) Fail("a step must be an object");
    std::vector<std::string> actions;
    // "note" may stand beside an action in any step and its value is not examined. A step that
    // holds nothing but a note has no action and is refused below.
    for (const auto& [key, value] : entry.items())
        if (key != "note") actions.push_back(key);
    if (actions.size() != 1)
        Fail(
            "a step needs exactly one of \"tap\", \"drag\", \"hold\", \"release\", \"wait\", \"back\", "
            "\"closeAd\", \"quits\", \"call\", \"expect\"");
    const std::string& action = actions.front();
    const json& body = entry[action];

    if (action == "tap") return TapStep{Target(body, "\"tap\"")};
    if (action == "wait") {
        const float seconds = Seconds(body, "\"wait\"");
        // Exactly 3600 still passes. Seconds has already refused negative and non-finite values.
        if (seconds > kLongestWait) Fail("\"wait\" must not be longer than 3600 seconds of game time");
        return WaitStep{seconds};
    }
    if (action == "back") {
        // The action needs no data, but a JSON key must have a value, so true stands in for it;
        // false, 1 or "true" is a fault.
        if (body != json(true)) Fail("\"back\" must be true");
        return BackStep{};
    }
    if (action == "closeAd") {
        // Comparing whole JSON values covers the type as well, so the get<std::string>() below
        // cannot throw.
        if (body != json("interstitial") && body != json("rewardedvideo"))
            Fail("\"closeAd\" must be \"interstitial\" or \"rewardedvideo\"");
        return CloseAdStep{body.get<std::string>()};
    }
    if (action == "quits") {
        if (body != json(true)) Fail("\"quits\" must be true");
        return QuitsStep{};
    }
    if (action == "drag") {
        if (!body.is_object()) Fail("\"drag\" must be an object");
        OnlyKeys(body, {"from", "to", "seconds", "release", "offset"}, "\"drag\"");
        // Braced initialisers are evaluated from left to right, so a fault in "from" is reported
        // before one in "to".
        DragStep drag{Target(Required(body, "from", "\"drag\""), "\"from\""),
                      Target(Required(body, "to", "\"drag\""), "\"to\"")};
        if (body.contains("seconds")) drag.seconds = Seconds(body["seconds"], "\"seconds\"");
        if (drag.seconds > kLongestWait) Fail("\"drag\" must not be longer than 3600 seconds of game time");
        if (body.contains("offset")) {
            // Unlike a length of time, an offset may be negative on either axis.
            const json& offset = body["offset"];
            if (!offset.is_array() || offset.size() != 2 || !offset[0].is_number() ||
                !offset[1].is_number() || !std::isfinite(offset[0].get<double>()) ||
                !std::isfinite(offset[1].get<double>()))
                Fail("\"offset\" must be two finite numbers of pixels");
            drag.offset = {offset[0].get<float>(), offset[1].get<float>()};
        }
        if (body.contains("release")) {
            if (!body["release"].is_boolean()) Fail("\"release\" must be true or false");
            drag.release = body["release"].get<bool>();
        }
        return drag;
    }
    if (action == "release") {
        if (body != json(true)) Fail("\"release\" must be true");
        return ReleaseStep{};
    }
    if (action == "hold") {
        if (!body.is_object()) Fail("\"hold\" must be an object");
        OnlyKeys(body, {"on", "seconds"}, "\"hold\"");
        // A finger that stays where it went down: a drag that goes nowhere.
        const ScriptTarget on = Target(Required(body, "on", "\"hold\""), "\"on\"");
        const float seconds = Seconds(Required(body, "seconds", "\"hold\""), "\"seconds\"");
        if (seconds > kLongestWait) Fail("\"hold\" must not be longer than 3600 seconds of game time");
        // The same target serves as both ends, and offset and release keep their defaults. A
        // recorded hold on "Key" for 0.25 seconds thus becomes a drag from Key to Key that takes
        // 0.25 seconds.
        return DragStep{on, on, seconds};
    }
    if (action == "call") {
        if (!body.is_object()) Fail("\"call\" must be an object");
        OnlyKeys(body, {"object", "method", "arg"}, "\"call\"");
        CallStep call{String(Required(body, "object", "\"call\""), "\"object\""),
                      String(Required(body, "method", "\"call\""), "\"method\""), std::nullopt};
        // An absent argument stays nullopt and differs from an empty one. That is why String,
        // which refuses "", is not used here.
        if (body.contains("arg")) {
            if (!body["arg"].is_string()) Fail("\"arg\" must be a string");
            call.arg = body["arg"].get<std::string>();
        }
        return call;
    }
    if (action == "expect") return Expectation(body);
    // Reached by a step whose single key is unknown; an unknown key beside a known one has already
    // failed the count above.
    Fail("unknown step \"" + action + "\"");
}

// Checks everything outside the steps and fills the script as it goes. A fault can leave the
// script partly filled, which is harmless because ParsePlayScript then drops it. Keys that are
// absent leave the PlayScript defaults alone.
void Header(const json& document, PlayScript& script) {
    if (!document.is_object()) Fail("a script is a JSON object with \"steps\"");
    OnlyKeys(
        document,
        {"settings", "files", "unlockAll", "sdkConfig", "sdkSwitches", "consent", "seed", "steps", "note"},
        "the script");
    if (auto settings = document.find("settings"); settings != document.end()) {
        if (!settings->is_object()) Fail("\"settings\" must be an object of keys and values");
        for (const auto& [key, value] : settings->items()) {
            if (!value.is_number() && !value.is_string())
                Fail("setting \"" + key + "\" must be a number or a string");
            if (value.is_number_float() && !engine::json_read::Finite<float>(value))
                Fail("setting \"" + key + "\" must be a finite number");
            // The settings store reads whole numbers as int, so 3000000000, above the largest
            // value of 2147483647, is refused here instead of being changed on the way in.
            if (value.is_number_integer() && !engine::json_read::Integer<int>(value))
                Fail("setting \"" + key + "\" does not fit a 32-bit integer");
            script.settings.emplace_back(key, value);
        }
    }
    if (auto files = document.find("files"); files != document.end()) {
        if (!files->is_object()) Fail("\"files\" must be an object of file names and contents");
        for (const auto& [name, content] : files->items()) {
            // The file is written with dump(), which recurses once per level.
            if (engine::json_read::NestedDeeperThan(content, kDeepestFile))
                Fail("file \"" + name + "\" is nested deeper than " + std::to_string(kDeepestFile) +
                     " levels");
            // The name is a plain string here and is wrapped as JSON so that FileName can apply
            // the same rules as to an expected file.
            script.files.emplace_back(FileName(json(name), "file name"), content);
        }
    }
    if (auto unlock = document.find("unlockAll"); unlock != document.end()) {
        if (!unlock->is_boolean()) Fail("\"unlockAll\" must be true or false");
        script.unlockAll = unlock->get<bool>();
    }
    if (auto sdk = document.find("sdkConfig"); sdk != document.end()) {
        if (!sdk->is_object()) Fail("\"sdkConfig\" must be an object");
        // Written with dump(), which recurses once per level.
        if (engine::json_read::NestedDeeperThan(*sdk, kDeepestFile))
            Fail("\"sdkConfig\" is nested deeper than " + std::to_string(kDeepestFile) + " levels");
        script.sdkConfig = *sdk;
    }
    if (auto switches = document.find("sdkSwitches"); switches != document.end()) {
        if (!switches->is_object()) Fail("\"sdkSwitches\" must be an object");
        OnlyKeys(*switches, {"IsInitAd", "OpenTestMode_RewardeAd"}, "\"sdkSwitches\"");
        for (const auto& [key, value] : switches->items())
            if (!value.is_boolean()) Fail("\"" + key + "\" must be true or false");
        // The switches stay unset unless the script names them, so "not given" remains distinct
        // from false; PlayRecorder::KeepPresets copies only those that are set.
        if (switches->contains("IsInitAd")) script.isInitAd = (*switches)["IsInitAd"].get<bool>();
        if (switches->contains("OpenTestMode_RewardeAd"))
            script.openTestModeRewardeAd = (*switches)["OpenTestMode_RewardeAd"].get<bool>();
    }
    if (auto consent = document.find("consent"); consent != document.end()) {
        bool known = false;
        // Spellings are compared through ConsentName, which the recorder also writes with, so a
        // recorded value reads back as the same kind. A new kind must be added both to this list
        // and to ConsentName.
        for (ScriptConsent kind : {ScriptConsent::Accepted, ScriptConsent::Asked, ScriptConsent::Kept})
            if (consent->is_string() && consent->get<std::string>() == ConsentName(kind)) {
                script.consent = kind;
                known = true;
            }
        if (!known) Fail("\"consent\" must be \"accepted\", \"asked\" or \"kept\"");
    }
    if (auto seed = document.find("seed"); seed != document.end()) {
        // 7.0 is refused because it is a floating-point number in JSON, and -1 because it is out
        // of range. After both tests the conversion below loses nothing.
        if (!seed->is_number_integer() || !engine::json_read::Integer<std::uint32_t>(*seed))
            Fail("\"seed\" must be a whole number from 0 to 4294967295");
        script.seed = seed->get<std::uint32_t>();
    }
    // ParsePlayScript indexes "steps" without a test of its own and relies on this line. An empty
    // array is accepted.
    if (!document.contains("steps") || !document["steps"].is_array()) Fail("\"steps\" must be an array");
}

}  // namespace

// Accepted shares the last return with any value outside the enum, so a kind added without a case
// would be written as "accepted".
const char* ConsentName(ScriptConsent consent) {
    switch (consent) {
        case ScriptConsent::Asked:
            return "asked";
        case ScriptConsent::Kept:
            return "kept";
        case ScriptConsent::Accepted:
            break;
    }
    return "accepted";
}

// Accepts "Level.json" and "saves/a.json"; refuses an empty path, "/a.json", "../a.json" and
// "a/./b.json". The root name is tested apart from is_absolute() because on Windows "C:a.json" has
// a drive yet is not absolute.
bool IsPlainRelativePath(std::string_view path) {
    if (path.empty()) return false;
    const std::filesystem::path p{std::string(path)};
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Whole parts are compared, so a name that merely contains dots, such as "a..b", passes.
    for (const auto& part : p)
        if (part == ".." || part == ".") return false;
    // A backslash separates parts only on Windows; elsewhere "..\a.json" is a single odd name that
    // the loop lets through. Refusing it everywhere gives a script the same verdict on every
    // platform.
    return path.find('\\') == std::string_view::npos;
}

// The file name serves for messages and for script.file; nothing is read from disk here. The error
// is written only when nullopt is returned.
std::optional<PlayScript> ParsePlayScript(std::string_view text, const std::string& file,
                                          std::string& error) {
    PlayScript script;
    script.file = file;
    std::string parseError;
    std::optional<json> parsed = engine::json_read::Parse(text, parseError);
    if (!parsed) {
        error = file + ": not JSON: " + parseError;
        return std::nullopt;
    }
    const json& document = *parsed;
    try {
        // Header has a try block of its own because its faults belong to the file as a whole,
        // while those in the loop below also need the step's index.
        Header(document, script);
    } catch (const Malformed& fault) {
        error = file + ": " + fault.message;
        return std::nullopt;
    }
    const json& steps = document["steps"];
    // Messages show each step with its keys in the order they were written.
    const nlohmann::ordered_json asWritten = nlohmann::ordered_json::parse(text)["steps"];
    // The two lists grow together, so stepTexts[i] always describes steps[i]. Indices in messages
    // count from 0: a fault in the third step is reported at steps[2].
    for (std::size_t i = 0; i < steps.size(); ++i) {
        try {
            script.steps.push_back(Step(steps[i]));
            script.stepTexts.push_back(engine::json_read::Describe(asWritten[i], 1000, 16));
        } catch (const Malformed& fault) {
            error = file + ": steps[" + std::to_string(i) + "]: " + fault.message;
            return std::nullopt;
        }
    }
    return script;
}

// A file that cannot be read and one that is malformed both give nullopt, and only the message
// differs; GameRun::Run prints it and exits with the same code for both.
std::optional<PlayScript> LoadPlayScript(const std::filesystem::path& path, std::string& error) {
    const std::optional<std::string> text = engine::Files::ReadText(path);
    if (!text) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    return ParsePlayScript(*text, path.string(), error);
}

}  // namespace game
