// The item catalogue ("Jsons/Item"): a read appends whole entries after what the caller had and,
// when it stops at a fault, says so in an error naming the file; every entry has a known kind.
#include <string>
#include <vector>

#include "items/ItemCatalogue.h"
#include "support/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzzing::AsText(data, size));
    fuzzing::WithoutEscapingExceptions("item catalogue", [&] {
        engine::LogCapture log;
        std::vector<game::ItemRef> items{std::make_shared<const game::ItemBase>()};
        const game::ItemBase* kept = items.front().get();
        const bool read = game::ReadItemCatalogue(text, "Jsons/Item", items);
        fuzzing::Require(items.front().get() == kept, "item catalogue", "the caller's entries were replaced");
        if (!read)
            fuzzing::Require(fuzzing::LoggedErrorAbout(log, "Jsons/Item"), "item catalogue",
                             "stopped without an error naming the file");
        for (const game::ItemRef& item : items) {
            fuzzing::Require(item != nullptr, "item catalogue", "an empty entry");
            fuzzing::Require(!game::ItemTypeName(item->ItemType).empty(), "item catalogue",
                             "an unknown kind");
        }
    });
    return 0;
}
