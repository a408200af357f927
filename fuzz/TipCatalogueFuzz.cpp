// The hint catalogues (shipped "Jsons/TextTip" and "Jsons/AnswerTip", saved "/TextTip.json" and
// "/AnswerTip.json", one reader): a read fails with a reason and leaves the caller's list alone,
// or gives hints that are written and read back unchanged.
#include <string>
#include <vector>

#include "hints/Tip.h"
#include "support/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzzing::AsText(data, size));
    fuzzing::WithoutEscapingExceptions("hint catalogue", [&] {
        std::vector<game::Tip> tips(1);
        tips[0].TipImg = "kept";
        std::string error;
        if (!game::ParseTips(text, tips, error)) {
            fuzzing::Require(!error.empty(), "hint catalogue", "failed without a reason");
            fuzzing::Require(tips.size() == 1 && tips[0].TipImg == "kept", "hint catalogue",
                             "a failed read changed the caller's list");
            return;
        }
        const std::string written = game::WriteTips(tips);
        std::vector<game::Tip> again;
        fuzzing::Require(game::ParseTips(written, again, error), "hint catalogue",
                         "cannot read what it wrote: " + error);
        fuzzing::Require(game::WriteTips(again) == written, "hint catalogue",
                         "written and read back, the hints changed");
    });
    return 0;
}
