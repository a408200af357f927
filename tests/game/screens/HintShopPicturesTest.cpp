// The hint shop as drawn in the shipped main scene, on level 3 (two answer pictures), in each
// language: its
// purchase, text and answer pages rendered offscreen and compared region by region. With
// TRICKBOX_HINT_PICTURES set to a folder, each page is also saved there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <SDL.h>

#include "ScreensFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/settings/SettingsStore.h"
#include "game/GameFacade.h"
#include "game/Level.h"
#include "hints/TipMgr.h"
#include "ui/LTLocalization.h"
#include "ui/UIManager.h"

namespace screens_test {
namespace {

// The pixels of a screen rectangle (origin bottom left) of the last frame drawn.
std::vector<Uint32> Region(int x, int y, int width, int height) {
    SDL_Surface* surface = engine::Graphics::Surface();
    std::vector<Uint32> pixels;
    for (int row = y; row < y + height; ++row) {
        const int top = surface->h - 1 - row;
        const auto* line = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                           top * surface->pitch);
        pixels.insert(pixels.end(), line + x, line + x + width);
    }
    return pixels;
}

class HintShopPictures : public ::testing::TestWithParam<const char*> {
  protected:
    HintShopPictures() {
        engine::SettingsStore::SetInt("_FirstEnterLevel", 1);
        game::LTLocalization::Init();
        engine::Graphics::CreateTarget(1080, 1920);
        engine::RenderSystem::SetEnabled(false);
        fixture.Start();
        game::Level& level = fixture.LevelAt(2);
        level.UnLock = true;
        fixture.Facade().LoadLevel(&level);
        fixture.Step();
        game::UIManager::Instance().PushPanel(game::UIPanelType::TiShi_Mall_Panel);
    }
    ~HintShopPictures() override {
        engine::RenderSystem::SetEnabled(true);
        engine::Graphics::DestroyTarget();
    }

    // Steps one frame, drawn, and saves it when asked to.
    void Draw(const char* name) {
        engine::RenderSystem::SetEnabled(true);
        fixture.Step();
        engine::RenderSystem::SetEnabled(false);
        const char* folder = std::getenv("TRICKBOX_HINT_PICTURES");
        if (!folder || !*folder) return;
        const std::string file = std::string(GetParam()) + "_" + name;
        EXPECT_TRUE(engine::Graphics::SavePng((std::filesystem::path(folder) / file).string()));
    }
    game::TipMgr& Tips() const { return *game::TipMgr::Instance.Get(); }
    // The note the text hint is written on, and the first answer picture's place.
    static std::vector<Uint32> Note() { return Region(240, 900, 600, 300); }
    static std::vector<Uint32> Picture() { return Region(300, 780, 480, 480); }

    ScreensFixture fixture{GetParam()};
};

TEST_P(HintShopPictures, PurchaseTextAndAnswerPages_ShowWhatTheHintManagerChose) {
    Tips().OnClickTipBtn(false);
    Draw("hint_shop_purchase.png");
    const std::vector<Uint32> purchaseNote = Note();

    Tips().UpdateTextTipInfo(3);
    Tips().OnClickTipBtn(false);
    Draw("hint_shop_text.png");
    // The text hint is written where the purchase page shows its bulb.
    EXPECT_NE(Note(), purchaseNote);
    const std::vector<Uint32> textPage = Picture();

    Tips().UpdateAnwserTipInfo(3);
    Tips().OnClickTipBtn(false);
    fixture.Tap("CheckAnswerTipBt");
    Draw("hint_shop_answer_1.png");
    const std::vector<Uint32> first = Picture();
    EXPECT_NE(first, textPage);
    fixture.Tap("TiShi_Right_Bt");
    Draw("hint_shop_answer_2.png");
    EXPECT_NE(Picture(), first);

    fixture.Tap("TiShi_Left_Bt");
    Draw("hint_shop_answer_back.png");
    EXPECT_EQ(Picture(), first);
}

INSTANTIATE_TEST_SUITE_P(Languages, HintShopPictures,
                         ::testing::Values("English", "ChineseSimplified", "ChineseTraditional", "Japanese",
                                           "Korean"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace screens_test
