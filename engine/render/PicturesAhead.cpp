#include "engine/render/PicturesAhead.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>

namespace engine {
namespace {

// One background decode: its jobs are the worker's until `done` is ready. `wanted` and
// `decoded` are shared with the worker under `lock`, so that pixels dropped while it runs are
// let go by the worker as soon as it is through.
struct Batch {
    std::vector<DecodeJob> jobs;
    std::vector<bool> wanted;
    bool decoded = false;
    std::mutex lock;
    std::future<void> done;
};

void DecodeBatch(Batch& batch) {
    DecodePictures(batch.jobs);
    const std::lock_guard hold(batch.lock);
    for (std::size_t i = 0; i < batch.jobs.size(); ++i)
        if (!batch.wanted[i]) batch.jobs[i].pixels.reset();
    batch.decoded = true;
}

std::vector<std::unique_ptr<Batch>>& Batches() {
    static std::vector<std::unique_ptr<Batch>> batches;
    return batches;
}

bool IsReady(const Batch& batch) {
    return batch.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// A batch nobody wants anything from goes once its worker is done with it; one still running is
// kept so that its future does not block the main thread here.
void ForgetUnwanted() {
    std::erase_if(Batches(), [](const std::unique_ptr<Batch>& batch) {
        return std::none_of(batch->wanted.begin(), batch->wanted.end(), [](bool w) { return w; }) &&
               IsReady(*batch);
    });
}

template <class Fn>
void ForEachWanted(Fn&& fn) {
    for (const std::unique_ptr<Batch>& batch : Batches())
        for (std::size_t i = 0; i < batch->jobs.size(); ++i)
            if (batch->wanted[i] && fn(*batch, i)) return;
}

}  // namespace

void PicturesAhead::Start(std::vector<std::filesystem::path> files) {
    ForgetUnwanted();
    auto batch = std::make_unique<Batch>();
    for (std::filesystem::path& file : files) {
        bool started = false;
        ForEachWanted(
            [&](const Batch& other, std::size_t i) { return started = other.jobs[i].file == file; });
        for (const DecodeJob& job : batch->jobs) started = started || job.file == file;
        if (!started)
            batch->jobs.push_back(DecodeJob{.file = std::move(file), .pixels = nullptr, .error = {}});
    }
    if (batch->jobs.empty()) return;
    batch->wanted.assign(batch->jobs.size(), true);
    batch->done = std::async(std::launch::async, DecodeBatch, std::ref(*batch));
    Batches().push_back(std::move(batch));
}

std::optional<DecodeJob> PicturesAhead::Take(const std::filesystem::path& file) {
    std::optional<DecodeJob> taken;
    ForEachWanted([&](Batch& batch, std::size_t i) {
        if (batch.jobs[i].file != file) return false;
        batch.done.wait();
        const std::lock_guard hold(batch.lock);
        batch.wanted[i] = false;
        taken = std::move(batch.jobs[i]);
        return true;
    });
    ForgetUnwanted();
    return taken;
}

void PicturesAhead::Drop(std::span<const std::filesystem::path> files) {
    for (const std::unique_ptr<Batch>& batch : Batches()) {
        const std::lock_guard hold(batch->lock);
        for (std::size_t i = 0; i < batch->jobs.size(); ++i) {
            if (!batch->wanted[i] ||
                std::find(files.begin(), files.end(), batch->jobs[i].file) == files.end())
                continue;
            batch->wanted[i] = false;
            // While the worker still runs, it lets go of them when it is through.
            if (batch->decoded) batch->jobs[i].pixels.reset();
        }
    }
    ForgetUnwanted();
}

std::vector<std::filesystem::path> PicturesAhead::Started() {
    std::vector<std::filesystem::path> files;
    ForEachWanted([&](const Batch& batch, std::size_t i) {
        files.push_back(batch.jobs[i].file);
        return false;
    });
    return files;
}

bool PicturesAhead::Finished() {
    return std::all_of(Batches().begin(), Batches().end(), [](const auto& batch) { return IsReady(*batch); });
}

}  // namespace engine
