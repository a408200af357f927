// A store channel's table: a text that is no table of channel rows is refused with a line in the
// log, and a table that is read keeps every row under its own ID with only text parameters.
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/facade/ChannelInfoVo.h"
#include "support/FuzzHarness.h"

namespace {

constexpr const char* kReader = "channel table";

struct Table : Quenby::CCfg1KeyMgrTemplate<Table, int, QBChannel::ChannelInfoVo> {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (engine::Log::SetQuiet(true), true);
    (void)ready;
    const std::string text(fuzzing::AsText(data, size));
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        engine::LogCapture log;
        Table table;
        if (!table.Init(text)) {
            fuzzing::Require(!log.Lines().empty(), kReader, "refused without a line in the log");
            return;
        }
        const nlohmann::json rows = nlohmann::json::parse(text, nullptr, false);
        fuzzing::Require(rows.is_array() && table.ItemTable().size() <= rows.size(), kReader,
                         "read more rows than the text holds");
        for (const auto& [id, row] : table.ItemTable())
            fuzzing::Require(row.ID == id, kReader, "a row is kept under another ID than its own");
    });
    return 0;
}
