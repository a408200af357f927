/*
 * Loads picture files into surfaces of one pixel format, singly or spread over threads that each
 * take the next waiting job until none is left.
 */
#include "engine/render/PictureDecode.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/io/AssetFiles.h"

namespace engine {

SurfacePtr DecodePicture(const std::filesystem::path& file, std::string& error) {
    RWopsPtr in = AssetFiles::TryOpen(file, error);
    if (!in) return nullptr;
    // The 0 tells SDL_image not to close the stream, which `in` still owns.
    SurfacePtr decoded(IMG_Load_RW(in.get(), 0));
    if (!decoded) {
        error = file.string() + ": cannot decode the picture: " + IMG_GetError();
        return nullptr;
    }
    if (decoded->format->format == SDL_PIXELFORMAT_ARGB8888) return decoded;
    SurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) error = file.string() + ": cannot convert the picture: " + SDL_GetError();
    return converted;
}

void DecodePictures(std::span<DecodeJob> jobs) {
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        // The atomic increment gives each index to one thread only, so no two threads write the
        // same job and no lock is needed.
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            jobs[i].pixels = DecodePicture(jobs[i].file, jobs[i].error);
    };
    // hardware_concurrency may return 0 when the count is unknown.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // The calling thread works too, hence one less: 10 jobs on 8 cores start 7 helpers, and no
    // jobs start none.
    const std::size_t helpers = std::min(jobs.size(), cores) - (jobs.empty() ? 0 : 1);
    std::vector<std::jthread> workers;
    workers.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i) workers.emplace_back(work);
    // Leaving the function joins the helpers, so all jobs are finished on return. `workers` is
    // declared last and thus destroyed first, while `next` and `work` still exist.
    work();
}

}  // namespace engine
