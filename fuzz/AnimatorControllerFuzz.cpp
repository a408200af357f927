// Animator controllers: a controller is refused with its errors logged naming the file, or read
// with at least one layer, each with a default state and transitions between its own states.
#include "engine/anim/AnimatorController.h"
#include "support/FuzzHarness.h"
#include "support/ScratchAsset.h"

namespace {

constexpr const char* kReader = "animator controller";

// Checks that every index stored in the controller points at something that exists, so code
// following a transition or condition cannot index out of range.
bool Consistent(const engine::AnimatorController& controller) {
    if (controller.Layers().empty()) return false;
    // Counts are made signed so that a negative index compares as negative rather than turning
    // into a huge unsigned number.
    const int parameters = static_cast<int>(controller.Parameters().size());
    for (const engine::AnimatorLayer& layer : controller.Layers()) {
        const int states = static_cast<int>(layer.states.size());
        // This also rejects a layer without states, since no index is below 0 states and at least
        // 0.
        if (layer.defaultState < 0 || layer.defaultState >= states) return false;
        for (const engine::AnimatorTransition& transition : layer.transitions) {
            // A source may be -1, but a target must be a real state. With 3 states, from ranges
            // over -1 to 2 and to over 0 to 2.
            if (transition.from < -1 || transition.from >= states) return false;
            if (transition.to < 0 || transition.to >= states) return false;
            // Conditions index the controller's parameter list, which its layers share, not a list
            // of the layer.
            for (const engine::AnimatorCondition& condition : transition.conditions)
                if (condition.parameter < 0 || condition.parameter >= parameters) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (fuzzing::SetUpHeadlessWorld(), true);
    (void)ready;
    const auto file =
        fuzzing::WriteInputAsset(fuzzing::AsText(data, size), engine::AnimatorController::kEndings[0]);
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        engine::LogCapture log;
        const auto controller = fuzzing::LoadInputAsset<engine::AnimatorController>(kReader, file, log);
        // A refusal ends the run here, since there is nothing to check for consistency.
        if (!controller) return;
        fuzzing::Require(Consistent(*controller), kReader,
                         "a controller whose states, transitions or parameters do not fit together");
    });
    return 0;
}
