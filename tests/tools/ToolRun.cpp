/*
 * Starts a built tool through the shell and hands back its exit code and both output streams,
 * which pass through files in the caller's scratch directory. The call waits for the tool to end,
 * so those files are complete when they are read.
 */
#include "tools/ToolRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/TestPaths.h"

namespace tools_test {

namespace {

// Keeps spaces and special characters from the shell. A single quote in the argument closes the
// string, is added escaped, and opens it again.
std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

ToolResult RunTool(const std::string& tool, const std::vector<std::string>& args,
                   const std::filesystem::path& scratch) {
    std::string command = Quote((testing_support::BinDir() / tool).string());
    for (const std::string& arg : args) {
        command += ' ';
        command += Quote(arg);
    }
    // Named after the tool, so a second run of it in the same directory replaces the first one's
    // streams.
    const std::filesystem::path out = scratch / (tool + ".stdout");
    const std::filesystem::path err = scratch / (tool + ".stderr");
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
    const int status = std::system(command.c_str());
    ToolResult result;
    // Gives -1 when there was no normal exit; a program the shell cannot find gives 127.
    result.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = ReadAll(out);
    result.error = ReadAll(err);
    return result;
}

// Gives an empty string when the file cannot be opened, so a caller cannot tell that from an empty
// file.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace tools_test
