// Start-up to the first drawn home frame, beside a plain SDL program that decodes the pictures
// that frame draws with SDL_image one after the other, makes their textures and draws them: the
// floor the game's start-up is held to. Both are timed in each iteration, so the ratio compares
// runs of the same moment on a shared machine.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StandardHooks.h"
#include "engine/core/Tags.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlHandles.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Font.h"
#include "support/TestPaths.h"
#include "ui/UIManager.h"

namespace start_up_bench {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// The pictures the first home frame draws on a player's first start.
const char* const kHomePictures[] = {"Sprites/Main/UI1.png", "Sprites/Main/UI3.png", "Sprites/Main/zjm1.png"};

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The game from a fresh asset cache and data directory to its first drawn frame.
double GameStartUp(const std::filesystem::path& dataDir) {
    game::UIManager::ResetInstance();
    engine::Scene::Reset();
    engine::SettingsStore::Close();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);

    const Clock::time_point start = Clock::now();
    engine::Resources::SetRoot(testing_support::AssetsDir());
    engine::Graphics::CreateTarget(kWidth, kHeight);
    engine::Platform::SetPersistentDataPath(dataDir);
    engine::SettingsStore::Open(dataDir);
    engine::FrameLoop::ResetTime();
    engine::SceneLoader::LoadScene("Scenes/Main");
    engine::RenderSystem::SetEnabled(true);
    engine::FrameLoop::Step(kFrame);
    return MillisecondsSince(start);
}

// The plain program: decode, upload and draw each picture, and one line of CJK text.
double PlainSdlStartUp(TTF_Font* font) {
    const Clock::time_point start = Clock::now();
    engine::SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    engine::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    SDL_RenderClear(renderer.get());
    std::vector<engine::TexturePtr> textures;
    for (const char* picture : kHomePictures) {
        const std::string file = (testing_support::AssetsDir() / picture).string();
        engine::SurfacePtr pixels(IMG_Load(file.c_str()));
        textures.emplace_back(SDL_CreateTextureFromSurface(renderer.get(), pixels.get()));
        SDL_RenderCopy(renderer.get(), textures.back().get(), nullptr, nullptr);
    }
    const SDL_Color white{255, 255, 255, 255};
    engine::SurfacePtr line(TTF_RenderUTF8_Blended(font, "第1页 ページ1 제 12 찬", white));
    engine::TexturePtr text(SDL_CreateTextureFromSurface(renderer.get(), line.get()));
    const SDL_Rect where{0, 0, line->w, line->h};
    SDL_RenderCopy(renderer.get(), text.get(), nullptr, &where);
    SDL_RenderPresent(renderer.get());
    textures.clear();
    text.reset();
    return MillisecondsSince(start);
}

void BM_StartUpHomeFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::InstallStandardHooks();
    engine::Audio::UseSilentBackend();
    engine::Resources::SetRoot(testing_support::AssetsDir());
    engine::Tags::LoadDeclared();
    engine::Platform::SetScreenSize(kWidth, kHeight);
    if (!TTF_WasInit()) TTF_Init();
    const engine::FontPtr font(TTF_OpenFontIndex(engine::Font::DefaultFile().c_str(), 32, 0));
    testing_support::TempDir data;
    double game = 0.0, plain = 0.0;
    for (auto _ : state) {
        const double gameMs = GameStartUp(data.Path());
        const double plainMs = PlainSdlStartUp(font.get());
        state.SetIterationTime(gameMs / 1000.0);
        game += gameMs;
        plain += plainMs;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["game_ms"] = game / runs;
    state.counters["plainSDL_ms"] = plain / runs;
    state.counters["ratio"] = game / plain;
    game::UIManager::ResetInstance();
    engine::Scene::Reset();
    engine::SettingsStore::Close();
    engine::Platform::SetPersistentDataPath({});
    engine::Graphics::DestroyTarget();
}
BENCHMARK(BM_StartUpHomeFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace start_up_bench
