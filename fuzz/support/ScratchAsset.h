// Readers that take an asset file: the input is written to the scratch directory as the file of
// the resource path "Fuzz/Input" with the reader's ending, so the reader's own file reading and
// its messages (which name the file or the resource path) are the ones the game gets.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzzing {

inline constexpr std::string_view kInputPath = "Fuzz/Input";

// The file written, for example <scratch>/Fuzz/Input.scene.json.
std::filesystem::path WriteInputAsset(std::string_view bytes, std::string_view ending);

// A refusal of the input must be logged as an error naming it.
void RequireRefusalLogged(std::string_view reader, const engine::LogCapture& log);

// The input read by Asset::LoadFile; null, its refusal checked, when the reader refuses it.
template <class Asset>
std::unique_ptr<Asset> LoadInputAsset(std::string_view reader, const std::filesystem::path& file,
                                      const engine::LogCapture& log) {
    auto asset = Asset::LoadFile(file, kInputPath);
    if (!asset) RequireRefusalLogged(reader, log);
    return asset;
}

}  // namespace fuzzing
