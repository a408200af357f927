// Decoding picture files into ARGB8888 pixels: one file, or many at once on worker threads.
// Nothing here logs or touches the renderer, so it is safe off the main thread; the caller
// reports the errors and makes the textures.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "engine/render/SdlHandles.h"

namespace engine {

// The pixels as ARGB8888, or null with the reason in `error`.
SurfacePtr DecodePicture(const std::filesystem::path& file, std::string& error);

struct DecodeJob {
    std::filesystem::path file;
    SurfacePtr pixels;
    std::string error;
};

// Decodes every job, sharing them among worker threads and the calling thread.
void DecodePictures(std::span<DecodeJob> jobs);

}  // namespace engine
