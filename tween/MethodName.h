// The name of a method a tween calls when it starts or ends. Names are short, so they are held
// inline: making a tween, copying it into its slot and firing it allocate nothing. A name longer
// than the buffer goes to the heap like any string.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tween {

class MethodName {
  public:
    MethodName() = default;
    // Implicit, so that a name is written where a string would be.
    MethodName(std::string_view name) {
        if (name.size() <= inline_.size()) {
            name.copy(inline_.data(), name.size());
            size_ = name.size();
        } else {
            long_.assign(name);
        }
    }
    MethodName(const char* name) : MethodName(std::string_view(name)) {}
    MethodName(const std::string& name) : MethodName(std::string_view(name)) {}

    std::string_view View() const { return long_.empty() ? std::string_view(inline_.data(), size_) : long_; }
    bool empty() const { return size_ == 0 && long_.empty(); }

  private:
    std::array<char, 40> inline_{};
    std::size_t size_ = 0;
    std::string long_;
};

}  // namespace tween
