/*
 * Checks the asset directory itself, without starting the game or a tool. One test walks all atlas
 * sheets under Sprites and compares each with the header of its picture; the other looks up a
 * fixed list of sprite and sound names. Both read the files from disk on each run, so a renamed,
 * removed or badly packed asset fails here.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/TestPaths.h"
#include "tools/ToolRun.h"

namespace {

namespace fs = std::filesystem;

// Width and height from a PNG's header chunk, or {0, 0} when it is no PNG.
std::pair<int, int> PngSize(const fs::path& file) {
    // A PNG starts with an 8-byte signature that has the letters PNG at offsets 1 to 3. The header
    // chunk follows with 4 bytes of length and 4 of type, so the width is at 16 and the height at
    // 20, ending at byte 23. Hence the minimum of 24 bytes. A missing file reads as empty and
    // gives {0, 0}.
    const std::string bytes = tools_test::ReadAll(file);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    // Four bytes with the highest first: 0, 0, 8, 0 gives 8 * 256 = 2048. The cast keeps bytes
    // above 127 from counting as negative where char is signed.
    auto word = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

// Maps each atlas to the names of its sprites. The key is the path below the asset directory
// without its ending, so Sprites/Main/UI1.atlas.json becomes "Sprites/Main/UI1". A sheet without
// sprites gets no entry, because an entry is made only when a name is inserted.
std::map<std::string, std::set<std::string>> ShippedAtlases() {
    std::map<std::string, std::set<std::string>> atlases;
    const fs::path root = testing_support::AssetsDir();
    for (const auto& entry : fs::recursive_directory_iterator(root / "Sprites")) {
        const std::string file = entry.path().string();
        if (!file.ends_with(".atlas.json")) continue;
        std::string path = fs::relative(entry.path(), root).string();
        path.resize(path.size() - std::string(".atlas.json").size());
        const auto sheet = nlohmann::json::parse(tools_test::ReadAll(entry.path()));
        for (const auto& sprite : sheet.at("sprites"))
            atlases[path].insert(sprite.at("name").get<std::string>());
    }
    return atlases;
}

// Every sheet is one the engine loads: its picture beside it, 100 pixels per unit, every
// rectangle inside the picture, no name twice, and no atlas over 2048 pixels a side.
TEST(ShippedAssets, EveryAtlasSheetMatchesItsPicture) {
    int sheets = 0;
    for (const auto& entry : fs::recursive_directory_iterator(testing_support::AssetsDir() / "Sprites")) {
        if (!entry.path().string().ends_with(".atlas.json")) continue;
        SCOPED_TRACE(entry.path().string());
        ++sheets;
        const auto sheet = nlohmann::json::parse(tools_test::ReadAll(entry.path()));
        // The image name is taken relative to the sheet's own folder.
        const auto [w, h] = PngSize(entry.path().parent_path() / sheet.at("image").get<std::string>());
        // Stops the whole test at a picture that is missing or no PNG, since the bounds checks
        // below mean nothing without a size.
        ASSERT_GT(w, 0);
        EXPECT_LE(w, 2048);
        EXPECT_LE(h, 2048);
        EXPECT_EQ(sheet.at("pixelsPerUnit"), 100);
        std::set<std::string> names;
        for (const auto& s : sheet.at("sprites")) {
            const std::string name = s.at("name");
            // insert reports false in second when the name is already there.
            EXPECT_TRUE(names.insert(name).second) << name;
            const int x = s.at("x"), y = s.at("y"), sw = s.at("w"), sh = s.at("h");
            // A rectangle may touch the right and lower edge: with w = 2048, x = 2000 and sw = 48
            // still fit, sw = 49 does not.
            EXPECT_TRUE(x >= 0 && y >= 0 && sw > 0 && sh > 0 && x + sw <= w && y + sh <= h) << name;
            const double px = s.at("pivot").at(0), py = s.at("pivot").at(1);
            EXPECT_TRUE(px >= 0 && px <= 1 && py >= 0 && py <= 1) << name;
        }
    }
    // A lower limit, so new sheets can be added freely, while an empty or half-copied folder does
    // not pass just because the loop had little to do.
    EXPECT_GE(sheets, 14);
}

// The pictures and sounds the game's code asks for by name.
TEST(ShippedAssets, EveryPictureAndSoundTheGameNamesExists) {
    const auto atlases = ShippedAtlases();
    // An empty list asks only that the atlas exists and has at least one sprite. When code starts
    // to use another sprite by name, the name belongs here.
    const std::map<std::string, std::vector<std::string>> required = {
        {"Sprites/Main/UI1",
         {"zjm_biaoti_zh", "zjm_biaoti_ft",  "zjm_biaoti_jp",    "zjm_biaoti_ko",   "zjm_biaoti_en",
          "shezi_ckts_zh", "shezi_ckts_jp",  "tsjm_hdts_zh",     "tsjm_hdts_jp",    "tsjm_hdda_zh",
          "tsjm_hdda_jp",  "tsjm_ckwzda_zh", "tsjm_ckwzda_jp",   "tsjm_bt_zh",      "tsjm_bt_jp",
          "tsjm_xts_zh",   "tsjm_xts_jp",    "yxcg_next_zh",     "daojiu_ok1_zh",   "daojiu_ltems_zh",
          "xszd_yxsm_zh",  "xszd_drag_zh",   "xszd_yxts_zh",     "xszd_xygcj_zh",   "xszd_close_zh",
          "yxcg_clear_zh", "yxcg_clear_en",  "yxsb_gameover_zh", "yxsb_gameover_en"}},
        {"Sprites/Main/zjm1", {"zjm_start_zh", "zjm_start_en"}},
        {"Sprites/Achievement/AchieveSprites01",
         {"cj_biaoti_zh", "cjjm_biaoti_zh-HK", "cj_biaoti_jp", "cj_biaoti_ko", "cj_biaoti_en"}},
        {"Sprites/Main/JieShuTu", {}},
        {"Sprites/Tip", {}},
    };
    for (const auto& [atlas, names] : required) {
        SCOPED_TRACE(atlas);
        const auto found = atlases.find(atlas);
        // Has to be an ASSERT, because found is dereferenced next.
        ASSERT_NE(found, atlases.end());
        EXPECT_FALSE(found->second.empty());
        for (const std::string& name : names) EXPECT_TRUE(found->second.contains(name)) << name;
    }
    for (const char* sound :
         {"Get", "win", "lose", "bg", "KaiGuiZi", "chouti", "chuanglian", "delete", "door"}) {
        const fs::path file = testing_support::AssetsDir() / "Audios" / (std::string(sound) + ".wav");
        // WAV files begin with the four letters RIFF. A missing file reads as an empty string and
        // fails the same comparison.
        EXPECT_EQ(tools_test::ReadAll(file).substr(0, 4), "RIFF") << file;
    }
}

}  // namespace
