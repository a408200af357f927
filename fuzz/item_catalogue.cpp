// Fuzzes the item catalogue reader: any text must end in entries or a logged error, never in a
// crash, a hang or an escaped exception. Built by hand until the build has a fuzz preset:
//   clang++ -std=c++20 -I. -fsanitize=fuzzer,address,undefined fuzz/item_catalogue.cpp
//     items/ItemCatalogue.cpp items/ItemType.cpp engine/core/Log.cpp build/release/engine/libengine.a
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "items/ItemCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetQuiet(true);
        return true;
    }();
    (void)quiet;
    std::vector<game::ItemRef> items;
    game::ReadItemCatalogue(std::string_view(reinterpret_cast<const char*>(data), size), "Jsons/Item", items);
    return 0;
}
