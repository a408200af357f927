// Base64 with the standard alphabet and padding.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(std::span<const unsigned char> bytes);
// Empty when the text is not valid padded Base64 (whitespace is not accepted).
std::optional<std::vector<unsigned char>> Base64Decode(std::string_view text);

}  // namespace engine
