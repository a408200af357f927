// Where the tests find the repository, and fresh directories that clean up after themselves.
#pragma once

#include <filesystem>

namespace testing_support {

std::filesystem::path AssetsDir();
std::filesystem::path SourceDir();
std::filesystem::path BinDir();

// A new empty directory under the system's temporary directory, removed on destruction.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace testing_support
