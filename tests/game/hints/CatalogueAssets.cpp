/*
 * Keeps one temporary copy of the assets for the whole process and rewrites the three catalogues
 * in it. The copy is shared, so a replacement lasts until the next object is constructed.
 */
#include "CatalogueAssets.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/GameTestWorld.h"
#include "support/TestPaths.h"

namespace hints_test {

namespace {

constexpr const char* kCatalogues[] = {"TextTip", "AnswerTip", "Card"};

std::filesystem::path CatalogueFile(const std::filesystem::path& root, const char* name) {
    return root / "Jsons" / (std::string(name) + ".json");
}

}  // namespace

const std::filesystem::path& ShippedCatalogues::Root() {
    static const testing_support::TempDir copy;
    // The initialiser of a local static runs once, so later calls skip the slow copying. The
    // directory is declared first because the copy goes into it.
    static const bool copied = [] {
        std::filesystem::copy(testing_support::AssetsDir(), copy.Path(),
                              std::filesystem::copy_options::recursive);
        return true;
    }();
    (void)copied;
    return copy.Path();
}

ShippedCatalogues::ShippedCatalogues() {
    // Other files added to the copy are not undone here.
    for (const char* name : kCatalogues)
        game_test::WriteRaw(CatalogueFile(Root(), name),
                            game_test::ReadRaw(CatalogueFile(testing_support::AssetsDir(), name)));
}

void ShippedCatalogues::Replace(const char* name, const nlohmann::json& catalogue) {
    ASSERT_TRUE(catalogue.is_array());
    game_test::WriteRaw(CatalogueFile(Root(), name), catalogue.dump());
}

}  // namespace hints_test
