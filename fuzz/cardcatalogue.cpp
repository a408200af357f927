// The card catalogue reader: any input either reads into
// cards that write back to a text reading the same again, or fails with the place named and
// the list left as it was; no exception leaves the reader.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "hints/Card.h"

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "cardcatalogue: %s\n", what);
    std::abort();
}

bool Same(const std::vector<game::Card>& a, const std::vector<game::Card>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].ToString() != b[i].ToString()) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const std::string text(reinterpret_cast<const char*>(data), size);
        const std::vector<game::Card> before{{1, "kept", "cj_card_1", true}};
        std::vector<game::Card> cards = before;
        std::string error;
        if (!game::ParseCards(text, cards, error)) {
            if (error.empty()) Fail("a failed read named no place");
            if (!Same(cards, before)) Fail("a failed read changed the list");
            return 0;
        }
        std::vector<game::Card> again;
        if (!game::ParseCards(game::WriteCards(cards), again, error))
            Fail("a written catalogue does not read");
        if (!Same(cards, again)) Fail("a written catalogue reads differently");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cardcatalogue: an exception left the reader: %s\n", e.what());
        std::abort();
    }
    return 0;
}
