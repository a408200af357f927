// A copy of the game's assets, made once per test process, whose shipped hint and card
// catalogues a test can replace. Every ShippedCatalogues object puts the game's own back first.
#pragma once

#include <filesystem>

#include <nlohmann/json_fwd.hpp>

namespace hints_test {

class ShippedCatalogues {
  public:
    ShippedCatalogues();
    // The copy's root, to load the main scene from.
    static const std::filesystem::path& Root();
    // Replaces "Jsons/<name>.json" of the copy by the array's text.
    static void Replace(const char* name, const nlohmann::json& catalogue);
};

}  // namespace hints_test
