// What every reader harness shares: the input as text, a scratch directory for readers that take
// a file, a quiet headless world over the shipped assets, and the contract checks. A broken
// contract (an escaping exception, a failure nobody was told of, a half-built result) aborts, so
// that libFuzzer keeps the input and the replay programs fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzzing {

// The shipped asset root this build was configured with.
std::filesystem::path ShippedAssets();

// A directory of this process, emptied at start and removed at exit.
const std::filesystem::path& Scratch();
// Writes the bytes as they are (no byte-order mark, no flush to disk: speed over durability).
void WriteScratchFile(const std::filesystem::path& file, std::string_view bytes);

// Quiet log, standard frame hooks, asset root, a data directory in the scratch directory and the
// declared tags: what the game sets up before it loads.
void SetUpHeadlessWorld(const std::filesystem::path& assetRoot = ShippedAssets());

std::string_view AsText(const std::uint8_t* data, std::size_t size);

[[noreturn]] void Fail(std::string_view reader, std::string_view broken);
inline void Require(bool holds, std::string_view reader, std::string_view broken) {
    if (!holds) Fail(reader, broken);
}

// At least one error line was logged.
bool LoggedError(const engine::LogCapture& log);
// At least one error line names `subject` (the file or resource path being read).
bool LoggedErrorAbout(const engine::LogCapture& log, std::string_view subject);

// Runs the reader; an exception that leaves it breaks its contract.
template <class Call>
void WithoutEscapingExceptions(std::string_view reader, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Fail(reader, std::string("an exception escaped: ") + e.what());
    } catch (...) {
        Fail(reader, "an exception of unknown type escaped");
    }
}

}  // namespace fuzzing

// libFuzzer's entry point, which every harness defines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
