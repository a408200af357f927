// A catalogue that carries the player's progress (hints, cards): shipped as a text resource and
// kept, from the first start on, as a working copy in the persistent data directory that every
// change rewrites whole (UTF-8 with a byte-order mark, replaced atomically).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

class WorkingCopy {
  public:
    // Parses a catalogue text into its records; false with the fault in `error`.
    using Parse = std::function<bool(const std::string& text, std::string& error)>;

    // Reads persistent data directory + fileName, or on the first start copies the shipped text
    // of `resource` there unchanged. A copy that cannot be read or parsed is logged with its path,
    // moved aside (".bad") and the shipped text used instead. False, logged, when nothing parsed.
    bool Load(const std::string& resource, const std::string& fileName, const Parse& parse);
    // Replaces the working copy; false, logged, when it could not be written or a damaged copy
    // could not be moved aside (it is never overwritten then).
    bool Save(std::string_view text);

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    bool canSave_ = true;
};

}  // namespace game
