// Running the built tools from tests, and small file helpers for their inputs and outputs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools_test {

struct ToolResult {
    int exit = -1;
    std::string output;  // stdout
    std::string error;   // stderr
};

// Runs BinDir()/tool with the arguments, capturing its streams in files under scratch.
ToolResult RunTool(const std::string& tool, const std::vector<std::string>& args,
                   const std::filesystem::path& scratch);

std::string ReadAll(const std::filesystem::path& path);
void WriteAll(const std::filesystem::path& path, const std::string& content);
bool Contains(const std::string& text, const std::string& part);

}  // namespace tools_test
