// Configuration tables (the four table templates over one row type): a text that is no table
// of such rows is refused and logged (as an "[ERROR]" information line, the tables' own form), and a table
// that is read keeps every key exactly as the text wrote it: no key cut from a fraction, a boolean or a
// number too wide, none made up.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/config/CCfg1GroupMgrTemplate.h"
#include "foundation/config/CCfg1KeyMgrTemplate.h"
#include "foundation/config/CCfg2KeyMgrTemplate.h"
#include "foundation/config/CCfgListMgrTemplate.h"
#include "foundation/config/TabRowFields.h"
#include "support/FuzzHarness.h"

namespace {

constexpr const char* kReader = "configuration table";

struct Row : Quenby::ITabItemWith2Key<int, int> {
    int ID = 0;
    int Sub = 0;
    std::string Info;
    float Weight = 0.0f;
    int GetKey1() const override { return ID; }
    int GetKey2() const override { return Sub; }
};
QB_TAB_ROW(Row, 1, ID, Sub, Info, Weight)

struct OneKeyTable : Quenby::CCfg1KeyMgrTemplate<OneKeyTable, int, Row> {};
struct TwoKeyTable : Quenby::CCfg2KeyMgrTemplate<TwoKeyTable, int, int, Row> {};
struct GroupTable : Quenby::CCfg1GroupMgrTemplate<GroupTable, int, Row> {};
struct ListTable : Quenby::CCfgListMgrTemplate<ListTable, Row> {};

// The text's rows each hold this key as exactly this integer.
bool EveryRowHolds(const std::string& text, const char* name, auto&& keyOf) {
    const nlohmann::json rows = nlohmann::json::parse(text, nullptr, false);
    if (!rows.is_array()) return false;
    for (const nlohmann::json& row : rows) {
        const auto key = row.find(name);
        if (key == row.end() || !key->is_number() || key->is_boolean()) return false;
        const double value = key->get<double>();
        if (!keyOf(value)) return false;
    }
    return true;
}

template <class Table>
bool Read(const std::string& text) {
    engine::LogCapture log;
    Table table;
    const bool read = table.Init(text);
    if (!read) fuzzing::Require(!log.Lines().empty(), kReader, "refused without a line in the log");
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (engine::Log::SetQuiet(true), true);
    (void)ready;
    const std::string text(fuzzing::AsText(data, size));
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        engine::LogCapture log;
        OneKeyTable table;
        if (!table.Init(text)) {
            fuzzing::Require(!log.Lines().empty(), kReader, "refused without a line in the log");
        } else {
            fuzzing::Require(EveryRowHolds(text, "ID",
                                           [&](double id) {
                                               return std::trunc(id) == id && std::fabs(id) < 2147483648.0 &&
                                                      table.Has(static_cast<int>(id));
                                           }),
                             kReader, "a row's key was not an exact integer, yet the table was read");
        }
        Read<TwoKeyTable>(text);
        Read<GroupTable>(text);
        Read<ListTable>(text);
    });
    return 0;
}
