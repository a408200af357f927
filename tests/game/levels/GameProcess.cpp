/*
 * Runs the game as a child process through the shell and waits for it to end, collecting what it
 * printed. RunScript writes its script to a file and hands the path to Run, which builds the
 * command line.
 */
#include "game/levels/GameProcess.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>

namespace game_test {
namespace {

// Wraps text in single quotes for the shell; an inner quote closes, escapes and reopens them, so
// it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

GameResult GameProcess::Run(const std::vector<std::string>& arguments) const {
    const std::string program = Quoted((testing_support::BinDir() / "trickbox").string());
    std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + program +
                          " --headless --data-dir " + Quoted(DataDir().string());
    for (const std::string& argument : arguments) {
        command += ' ';
        command += Quoted(argument);
    }
    command += " 2>&1";

    GameResult result;
    FILE* pipe = popen(command.c_str(), "r");
    // The exit code keeps its initial -1, which no test takes for a pass.
    if (!pipe) return result;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        result.output.append(buffer, read);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

GameResult GameProcess::RunScript(const std::string& scriptJson,
                                  const std::vector<std::string>& arguments) const {
    const std::filesystem::path script = ScriptDir() / "script.json";
    // The temporary stream closes at the end of the statement, so the script is on disk before the
    // game starts.
    std::ofstream(script, std::ios::binary | std::ios::trunc) << scriptJson;
    std::vector<std::string> all = {"--play-script", script.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return Run(all);
}

}  // namespace game_test
