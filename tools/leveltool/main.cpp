// leveltool: checks levels before anyone plays them, and describes one for its designer.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/Level.h"
#include "tools/leveltool/LevelCheck.h"
#include "tools/leveltool/LevelDescribe.h"
#include "tools/leveltool/LevelWorld.h"

namespace {

constexpr int kExitPassed = 0;
constexpr int kExitProblems = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage:\n"
    "  leveltool check [--assets DIR] [NAME...]\n"
    "      checks the levels (every level of Jsons/Level by default): the scene builds, every\n"
    "      block can start, every object, method, sound and item named exists, a settlement is\n"
    "      called, the win and lose solution scripts parse. Prints one line per problem.\n"
    "  leveltool describe [--assets DIR] [--dot] NAME\n"
    "      the level as text: objects that take input, blocks and what starts them, commands\n"
    "      with their summaries, variables, calls into the game; --dot writes a Graphviz graph\n"
    "      (dot -Tpng).\n"
    "  Exit status: 0 no problem, 1 problems found or the level does not build, 2 usage error.\n";

struct Options {
    std::string command;
    std::filesystem::path assets = TRICKBOX_DEFAULT_ASSETS;
    bool dot = false;
    std::vector<std::string> names;
};

// Takes argv[1] as the command; after it, options and level names may come in any order, and a
// repeated --assets keeps the last folder. Empty means the caller prints the usage text, as no
// reason is reported here.
std::optional<Options> ParseOptions(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    Options options;
    options.command = argv[1];
    if (options.command != "check" && options.command != "describe") return std::nullopt;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes two arguments, hence the ++i. As the last argument, "--assets" has no value,
        // fails this test and ends in the '-' branch below as a usage error; so does "--dot" after
        // check.
        if (arg == "--assets" && i + 1 < argc) {
            options.assets = argv[++i];
        } else if (arg == "--dot" && options.command == "describe") {
            options.dot = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return std::nullopt;
        } else {
            options.names.push_back(arg);
        }
    }
    // check may have no names, which Check reads as the whole catalogue; describe needs exactly
    // one.
    if (options.command == "describe" && options.names.size() != 1) return std::nullopt;
    return options;
}

// The names of the catalogue's levels, in order; nothing (and the reason) when it is unreadable.
std::optional<std::vector<std::string>> CatalogueLevels(std::string& error) {
    const std::optional<std::string> text = engine::Resources::LoadText("Jsons/Level");
    if (!text) {
        error = "Jsons/Level.json: the level catalogue cannot be read";
        return std::nullopt;
    }
    std::vector<game::Level> levels;
    if (!game::ParseLevels(*text, levels, error)) {
        // ParseLevels leaves its reason in error; the file name goes in front so that Check can
        // print the line as it is.
        error = "Jsons/Level.json: " + error;
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const game::Level& level : levels) names.push_back(level.Name);
    return names;
}

// Runs CheckLevel on each name in the same world, so the main scene is built once for the whole
// run. A level with problems does not stop the loop, so one run reports them all.
int Check(const Options& options, leveltool::LevelWorld& world) {
    std::vector<std::string> names = options.names;
    if (names.empty()) {
        std::string error;
        auto catalogue = CatalogueLevels(error);
        if (!catalogue) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return kExitProblems;
        }
        names = std::move(*catalogue);
    }
    std::size_t problems = 0;
    for (const std::string& name : names) {
        for (const std::string& problem : leveltool::CheckLevel(world, name, options.assets)) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            ++problems;
        }
    }
    if (problems > 0) {
        // Counts the levels examined, not those at fault: three problems in one of five levels
        // give "3 problems in 5 levels".
        std::fprintf(stderr, "leveltool: %zu problem%s in %zu level%s\n", problems, problems == 1 ? "" : "s",
                     names.size(), names.size() == 1 ? "" : "s");
        return kExitProblems;
    }
    std::printf("leveltool: %zu level%s checked, no problems\n", names.size(), names.size() == 1 ? "" : "s");
    return kExitPassed;
}

// Places the one named level and prints it to stdout; build errors go to stderr, so a --dot graph
// can be piped to dot without them.
int Describe(const Options& options, leveltool::LevelWorld& world) {
    const engine::GameObject* level = world.PlaceLevel(options.names.front());
    if (!level) {
        for (const std::string& error : world.BuildErrors()) std::fprintf(stderr, "%s\n", error.c_str());
        return kExitProblems;
    }
    const std::string text =
        options.dot ? leveltool::DescribeAsDot(*level) : leveltool::DescribeAsText(*level);
    std::fputs(text.c_str(), stdout);
    return kExitPassed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    // With an error_code, is_directory returns false for a missing or unreadable path instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(options->assets, error)) {
        std::fprintf(stderr, "leveltool: no asset folder %s\n", options->assets.string().c_str());
        return kExitUsage;
    }
    // The engine's own lines would bury the findings; the tool reports what it captures.
    engine::Log::SetQuiet(true);
    // The constructor already builds the main scene, so the folder test and SetQuiet have to come
    // first. Without that scene no level is placed: its errors are printed and the run ends with
    // status 1.
    leveltool::LevelWorld world(options->assets);
    if (!world.MainSceneBuilt()) {
        for (const std::string& line : world.BuildErrors()) std::fprintf(stderr, "%s\n", line.c_str());
        return kExitProblems;
    }
    // ParseOptions lets through just two commands, so anything other than check is describe.
    return options->command == "check" ? Check(*options, world) : Describe(*options, world);
}
