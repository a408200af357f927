// Animation clips: a clip is refused with its errors logged naming the file, or read with
// finite key times in order and a finite length.
#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "support/FuzzHarness.h"
#include "support/ScratchAsset.h"

namespace {

constexpr const char* kReader = "animation clip";

// Curves without keys pass, and so do keys that share a time, since the order need not be strict.
// Finiteness is tested before order because a NaN compares false with everything and would make
// the sorted check meaningless.
bool Finite(const engine::AnimationClip& clip) {
    if (!std::isfinite(clip.Length())) return false;
    for (const engine::AnimationCurve& curve : clip.Curves()) {
        if (!std::all_of(curve.times.begin(), curve.times.end(), [](float t) { return std::isfinite(t); }))
            return false;
        if (!std::is_sorted(curve.times.begin(), curve.times.end())) return false;
    }
    return std::all_of(clip.Events().begin(), clip.Events().end(),
                       [](const engine::AnimationEvent& e) { return std::isfinite(e.time); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static initialiser sets up the world once per process, on the first input. The comma
    // expression only supplies a value to store.
    static const bool ready = (fuzzing::SetUpHeadlessWorld(), true);
    (void)ready;
    const auto file =
        fuzzing::WriteInputAsset(fuzzing::AsText(data, size), engine::AnimationClip::kEndings[0]);
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        engine::LogCapture log;
        const auto clip = fuzzing::LoadInputAsset<engine::AnimationClip>(kReader, file, log);
        // A refused clip is a valid outcome, so only a clip that was read has its times checked.
        if (!clip) return;
        fuzzing::Require(Finite(*clip), kReader, "a clip with times that are not finite or not in order");
    });
    return 0;
}
