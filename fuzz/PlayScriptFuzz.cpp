// Solution scripts: a read fails with a reason naming the file (the game then exits 2), or gives
// a script whose every step has the text it was written as and whose waits and drags are finite.
#include <cmath>
#include <string>
#include <variant>

#include "app/script/PlayScript.h"
#include "support/FuzzHarness.h"

namespace {

constexpr const char* kReader = "solution script";

bool FiniteTimes(const game::ScriptStep& step) {
    if (const auto* wait = std::get_if<game::WaitStep>(&step)) return std::isfinite(wait->seconds);
    if (const auto* drag = std::get_if<game::DragStep>(&step)) return std::isfinite(drag->seconds);
    return true;
}

// The close button of the advert that a "closeAd" step taps.
bool KnownAdvert(const game::ScriptStep& step) {
    const auto* close = std::get_if<game::CloseAdStep>(&step);
    return !close || close->kind == "interstitial" || close->kind == "rewardedvideo";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzing::AsText(data, size);
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        std::string error;
        const std::optional<game::PlayScript> script = game::ParsePlayScript(text, "Fuzz.json", error);
        if (!script) {
            fuzzing::Require(error.starts_with("Fuzz.json"), kReader, "the reason does not name the file");
            return;
        }
        fuzzing::Require(script->steps.size() == script->stepTexts.size(), kReader,
                         "a step without its text");
        for (const game::ScriptStep& step : script->steps) {
            fuzzing::Require(FiniteTimes(step), kReader, "a step with a time that is not finite");
            fuzzing::Require(KnownAdvert(step), kReader,
                             "a closeAd step for an advert without a close button");
        }
    });
    return 0;
}
