/*
 * Takes the repository's folders from build-time macros and gives each TempDir a directory named
 * after the process id and a counter.
 */
#include "support/TestPaths.h"

#include <unistd.h>
#include <atomic>

namespace testing_support {

std::filesystem::path AssetsDir() {
    return TRICKBOX_ASSETS_DIR;
}
std::filesystem::path SourceDir() {
    return TRICKBOX_SOURCE_DIR;
}
std::filesystem::path BinDir() {
    return TRICKBOX_BIN_DIR;
}

TempDir::TempDir() {
    static std::atomic<int> counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("trickbox-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A reused process id could meet a leftover directory, so it is emptied first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
