// The card catalogue (shipped "Jsons/Card", saved "/Card.json"): a read fails with a reason and
// leaves the caller's list alone, or gives cards that are written and read back unchanged.
#include <string>
#include <vector>

#include "hints/Card.h"
#include "support/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzzing::AsText(data, size));
    fuzzing::WithoutEscapingExceptions("card catalogue", [&] {
        std::vector<game::Card> cards(1);
        cards[0].Name = "kept";
        std::string error;
        if (!game::ParseCards(text, cards, error)) {
            fuzzing::Require(!error.empty(), "card catalogue", "failed without a reason");
            fuzzing::Require(cards.size() == 1 && cards[0].Name == "kept", "card catalogue",
                             "a failed read changed the caller's list");
            return;
        }
        const std::string written = game::WriteCards(cards);
        std::vector<game::Card> again;
        fuzzing::Require(game::ParseCards(written, again, error), "card catalogue",
                         "cannot read what it wrote: " + error);
        fuzzing::Require(game::WriteCards(again) == written, "card catalogue",
                         "written and read back, the cards changed");
    });
    return 0;
}
