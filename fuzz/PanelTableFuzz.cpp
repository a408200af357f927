// The panel table ("Jsons/UIPanelType"): a read fails with a reason and leaves the caller's table
// alone, or gives each panel type at most once.
#include <set>
#include <string>

#include "support/FuzzHarness.h"
#include "ui/UIManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzzing::AsText(data, size));
    fuzzing::WithoutEscapingExceptions("panel table", [&] {
        game::UIManager::UIPanelTypeJson table;
        table.infoList.emplace_back().panelTypeString = "kept";
        std::string error;
        if (!game::ParseUIPanelTable(text, table, error)) {
            fuzzing::Require(!error.empty(), "panel table", "failed without a reason");
            fuzzing::Require(table.infoList.size() == 1 && table.infoList[0].panelTypeString == "kept",
                             "panel table", "a failed read changed the caller's table");
            return;
        }
        std::set<game::UIPanelType> seen;
        for (const game::UIPanelInfo& info : table.infoList)
            fuzzing::Require(seen.insert(info.panelType).second, "panel table", "a panel type listed twice");
    });
    return 0;
}
