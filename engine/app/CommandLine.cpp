/*
 * Turns the program's arguments into LaunchOptions in one pass from left to right, stopping at the
 * first mistake. Each argument is split into a flag and an optional inline value, checked against
 * the known names, and given its value from after the "=" or from the next argument. A chain of
 * branches then validates the value with the small helpers and stores it. Paths are tested against
 * the file system here, so some mistakes show up before any service starts. A repeated flag
 * overwrites its earlier value.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

namespace engine {
namespace {

// The error text for --size and its range are written out separately, so a change here must be
// made there too.
constexpr int kMaxSide = 8192;

// Accepts the text only when all of it is a number that fits T. `out` may already be changed when
// this returns false: "12a" stores 12 and then fails because the parse stopped before the end.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    // from_chars would read "-5" into a signed type, so signs are turned away first.
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // An overflow comes back as an error code, and the end check catches trailing characters,
    // spaces included.
    return error == std::errc() && end == text.data() + text.size();
}

// Splits at the first "x": "720x1280" gives 720 and 1280. In "720x1280x2" the second part is
// "1280x2", which is not a whole number, so it fails, as does a missing side such as "720x".
bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ParseWhole(text.substr(0, x), width) && ParseWhole(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// Language names are words ("ChineseSimplified") or locales ("ja_JP", "zh-Hant", "fr_FR@euro").
bool IsLanguageName(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        // Plain ASCII ranges, so the answer does not depend on the C locale and bytes of UTF-8
        // letters are refused.
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_' && c != '-' && c != '.' && c != '@') return false;
    }
    return true;
}

// A name longer than the file system allows is an error code here, never an exception.
bool IsDirectory(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string Quoted(std::string_view text) {
    return std::string("'").append(text).append("'");
}

}  // namespace

// The default size is spelled out in this text, so it has to be kept in step with
// LaunchOptions::kDefaultWidth and kDefaultHeight.
std::string CommandLineUsage() {
    return "Usage: trickbox [OPTIONS]\n"
           "\n"
           "  --headless           no window, no audio device\n"
           "  --frames N           quit after N frames (headless frames advance game time by exactly 1/60 "
           "s)\n"
           "  --screenshot FILE    write the last frame as PNG\n"
           "  --size WxH           screen size in pixels (default 720x1280)\n"
           "  --lang NAME          system language name, e.g. ChineseSimplified, Japanese, English\n"
           "  --data-dir DIR       persistent data directory\n"
           "  --assets DIR         asset root (default: the repository's assets/)\n"
           "  --test-level NAME    developer test mode with that level placed in the scene\n"
           "  --play-script FILE   play a solution script (scripted input and expectations)\n"
           "  --record FILE        write what was played as a solution script on exit\n"
           "  --seed N             random seed\n"
           "  --sdk-config FILE    a plain advert configuration replacing the shipped one\n"
           "  --log FILE           also write the log to FILE\n"
           "  --help               print this list\n";
}

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments,
                                   std::string_view defaultAssets) {
    ParsedCommandLine result;
    LaunchOptions& options = result.options;
    // The default goes in first and is not checked here; only a directory given with --assets is.
    options.assets = std::string(defaultAssets);
    // Every error leaves through here. The options read before the mistake stay in the result, so
    // a caller must look at `error` before using them.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view flag = arguments[i];
        std::optional<std::string_view> inlineValue;
        // Only the first "=" splits, so "--data-dir=a=b" gives the value "a=b". A single-dash
        // argument is not split: "-h=1" stays whole and ends as an unknown option.
        if (const std::size_t equals = flag.find('=');
            flag.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
        }
        if (flag == "--help" || flag == "-h") {
            if (inlineValue) return fail(std::string(flag) + " takes no value");
            // Parsing goes on after --help, so a mistake later in the line is still reported.
            result.help = true;
            continue;
        }
        if (flag == "--headless") {
            if (inlineValue) return fail("--headless takes no value");
            options.headless = true;
            continue;
        }
        // A new flag with a value needs an entry here and a branch below. Without the entry it is
        // rejected as unknown; without the branch its value would be accepted and dropped.
        static constexpr std::string_view kValued[] = {
            "--frames",     "--screenshot",  "--size", "--lang",       "--data-dir", "--assets",
            "--test-level", "--play-script", "--seed", "--sdk-config", "--log", "--record"};
        if (std::find(std::begin(kValued), std::end(kValued), flag) == std::end(kValued)) {
            if (!flag.starts_with("-")) return fail("unexpected argument " + Quoted(flag));
            return fail("unknown option " + Quoted(flag));
        }
        std::string_view value;
        // An inline value counts even when it is empty: "--log=" has a value of no characters,
        // which the branches below refuse, and does not take the next argument.
        if (inlineValue) {
            value = *inlineValue;
        } else {
            if (i + 1 >= arguments.size()) return fail(std::string(flag) + " needs a value");
            // The next argument is taken whatever it looks like, a leading "--" included.
            // Advancing `i` keeps the loop from reading it again as a flag.
            value = arguments[++i];
        }
        const std::string bad = std::string(flag) + ": ";
        if (flag == "--frames") {
            // Zero is refused because LaunchOptions uses 0 for running until quit, which is asked
            // for by leaving the flag out.
            if (!ParseWhole(value, options.frames) || options.frames <= 0)
                return fail(bad + "expected a positive whole number, got " + Quoted(value));
        } else if (flag == "--size") {
            if (!ParseSize(value, options.width, options.height))
                return fail(bad + "expected WIDTHxHEIGHT in pixels (1 to 8192 each), got " + Quoted(value));
        } else if (flag == "--seed") {
            // The type sets the range: 4294967295 fits, 4294967296 overflows and fails. Storing it
            // in the optional keeps a seed of 0 distinct from no seed.
            std::uint32_t seed = 0;
            if (!ParseWhole(value, seed))
                return fail(bad + "expected a whole number from 0 to 4294967295, got " + Quoted(value));
            options.seed = seed;
        } else if (flag == "--lang") {
            if (!IsLanguageName(value))
                return fail(bad + "expected a language name such as ChineseSimplified, got " + Quoted(value));
            options.language = std::string(value);
        } else if (value.empty()) {
            // The number, size and language checks above already refuse an empty value with their
            // own message; this one covers the flags that follow, so it must stay ahead of them.
            return fail(bad + "the value is empty");
        } else if (flag == "--assets") {
            if (!IsDirectory(value)) return fail(bad + "no directory " + Quoted(value));
            options.assets = std::string(value);
        } else if (flag == "--play-script" || flag == "--sdk-config") {
            // Both files are inputs, so they must already exist as regular files.
            if (!IsFile(value)) return fail(bad + "no file " + Quoted(value));
            (flag == "--play-script" ? options.playScript : options.sdkConfig) = std::string(value);
        } else if (flag == "--screenshot" || flag == "--log" || flag == "--record") {
            // These files are outputs and need not exist, but their folder must. "out/a.png"
            // requires "out", while "a.png" has an empty parent and goes to the current directory.
            const std::filesystem::path folder = std::filesystem::path(value).parent_path();
            if (!folder.empty() && !IsDirectory(folder))
                return fail(bad + "no directory for " + Quoted(value));
            (flag == "--screenshot" ? options.screenshot : flag == "--log" ? options.logFile : options.record) =
                std::string(value);
        } else if (flag == "--data-dir") {
            // Existence is not checked here, unlike for --assets.
            options.dataDir = std::string(value);
        } else if (flag == "--test-level") {
            options.testLevel = std::string(value);
        }
    }
    return result;
}

}  // namespace engine
