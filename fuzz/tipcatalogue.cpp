// The hint catalogue reader (text hints and answer hints share it): any input either reads into
// hints that write back to a text reading the same again, or fails with the place named and
// the list left as it was; no exception leaves the reader.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "hints/Tip.h"

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "tipcatalogue: %s\n", what);
    std::abort();
}

bool Same(const std::vector<game::Tip>& a, const std::vector<game::Tip>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].ToString() != b[i].ToString()) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const std::string text(reinterpret_cast<const char*>(data), size);
        const std::vector<game::Tip> before{{1, 1, "kept", true}};
        std::vector<game::Tip> tips = before;
        std::string error;
        if (!game::ParseTips(text, tips, error)) {
            if (error.empty()) Fail("a failed read named no place");
            if (!Same(tips, before)) Fail("a failed read changed the list");
            return 0;
        }
        std::vector<game::Tip> again;
        if (!game::ParseTips(game::WriteTips(tips), again, error)) Fail("a written catalogue does not read");
        if (!Same(tips, again)) Fail("a written catalogue reads differently");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tipcatalogue: an exception left the reader: %s\n", e.what());
        std::abort();
    }
    return 0;
}
