// Readers that take an asset file: the input is written to the scratch directory as the file of
// the resource path "Fuzz/Input" with the reader's ending, so the reader's own file reading and
// its messages (which name the file or the resource path) are the ones the game gets.
#pragma once

#include <filesystem>
#include <string_view>

namespace fuzzing {

inline constexpr std::string_view kInputPath = "Fuzz/Input";

// The file written, for example <scratch>/Fuzz/Input.scene.json.
std::filesystem::path WriteInputAsset(std::string_view bytes, std::string_view ending);

}  // namespace fuzzing
