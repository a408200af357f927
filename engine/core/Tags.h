// Tags declared in the project settings file ("ProjectSettings" under the asset root),
// interned as small ids so that tag checks are an integer compare.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Tags {
  public:
    static constexpr int kUntagged = 0;
    static constexpr int kUndeclared = -1;

    // Reads "ProjectSettings" ({"tags": [...], ...}) from the asset root; the built-in tags
    // ("Untagged", "MainCamera", "Player", ...) are always declared.
    static void LoadDeclared();
    static void Declare(std::string_view tag);
    // kUndeclared for an undeclared or empty tag.
    static int Id(std::string_view tag);
    static const std::string& Name(int id);
};

}  // namespace engine
