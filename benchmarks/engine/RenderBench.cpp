// Frame costs of the presentation layer: a busy phone screen drawn into the offscreen target,
// the same frame without drawing (headless), and a label whose text changes every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Tags.h"
#include "engine/events/EventSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/AllocationCounter.h"
#include "support/TestPaths.h"

namespace render_bench {

constexpr float kFrame = 1.0f / 60.0f;

// A screen (1080x1920 unless told) with a camera and a root canvas; drawn offscreen when `draw`.
class Stage {
  public:
    // Clears what an earlier benchmark left in the scene, event system and clock before building
    // its own. The resource root is set before the builders load atlases through it, and the
    // screen and the drawing target get the same size. Without `draw` no target is created, which
    // makes the stage headless.
    explicit Stage(bool draw, int width = 1080, int height = 1920) {
        engine::Log::SetQuiet(true);
        engine::Scene::Reset();
        engine::EventSystem::Reset();
        engine::FrameLoop::ResetTime();
        engine::Resources::SetRoot(testing_support::AssetsDir());
        engine::Tags::LoadDeclared();
        engine::Platform::SetScreenSize(width, height);
        if (draw) engine::Graphics::CreateTarget(width, height);
        auto* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        eye->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
        canvas = engine::GameObject::Create("UICanvas", nullptr, true);
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        // Matches the height; on the default 1080x1920 screen one canvas unit is then one pixel,
        // which CoveredMegapixels relies on.
        scaler->matchWidthOrHeight = 1.0f;
        canvas->AddComponent<engine::Canvas>();
    }
    // Removes the objects before the target they were drawn into, then puts back the default
    // screen size, since the label benchmarks shrink it to a strip.
    ~Stage() {
        engine::Scene::Reset();
        engine::Graphics::DestroyTarget();
        engine::Platform::SetScreenSize(1080, 1920);
    }

    // Adds a UI node under the canvas. The last argument of Create must stay true: the node needs
    // a RectTransform, otherwise the cast gives null and the next line dereferences it.
    engine::RectTransform* AddNode(const std::string& name, engine::Vector2 position, engine::Vector2 size) {
        auto* node = engine::GameObject::Create(name, canvas->GetTransform(), true);
        auto* rect = dynamic_cast<engine::RectTransform*>(node->GetTransform());
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return rect;
    }

    // Set by the constructor and usable until the destructor resets the scene.
    engine::GameObject* canvas = nullptr;
};

// Repeatable positions without a random generator.
float Spread(int i, int salt, float range) {
    // The multiplications wrap in unsigned arithmetic, and the remainder maps to the range from
    // -range/2 up to but not including range/2. Spread(0, 1, 10) hashes to 40503, remainder 503,
    // so (0.0503 - 0.5) * 10 = -4.497. A different salt per coordinate keeps x, y and z of one
    // index from being equal fractions.
    const unsigned hash = static_cast<unsigned>(i * 2654435761u + salt * 40503u);
    return (static_cast<float>(hash % 10000) / 10000.0f - 0.5f) * range;
}

// 200 sprites over a backdrop, 70 UI images and 30 labels: a level with its item bar and panels.
void BuildBusyScreen(Stage& stage) {
    const auto* props = engine::Resources::Load<engine::SpriteAtlas>("Sprites/Levels/Level1/Props");
    const auto* ui = engine::Resources::Load<engine::SpriteAtlas>("Sprites/Main/UI3");
    const auto* background = engine::Resources::Load<engine::SpriteAtlas>("Sprites/Levels/Level1/Bg");
    auto* backdrop = engine::GameObject::Create("Bg")->AddComponent<engine::SpriteRenderer>();
    // Renderers and images keep pointers into the atlas's sprite list, so the atlases must stay
    // loaded as long as the stage's objects live.
    backdrop->sprite = &background->Sprites().front();
    // Behind the props, whose orders run from 0 to 4.
    backdrop->sortingOrder = -100;
    // 199 props and the backdrop make the 200 sprites.
    for (int i = 0; i < 199; ++i) {
        auto* object = engine::GameObject::Create("Prop" + std::to_string(i));
        object->GetTransform()->SetPosition({Spread(i, 1, 10.0f), Spread(i, 2, 18.0f), Spread(i, 3, 4.0f)});
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        // Cycles through the atlas however many sprites it holds; it must hold at least one, or
        // the remainder divides by zero.
        renderer->sprite = &props->Sprites()[i % props->Sprites().size()];
        renderer->sortingOrder = i % 5;
    }
    for (int i = 0; i < 70; ++i) {
        auto* image = stage
                          .AddNode("Image" + std::to_string(i),
                                   {Spread(i, 4, 1000.0f), Spread(i, 5, 1800.0f)}, {150.0f, 160.0f})
                          ->GetGameObject()
                          ->AddComponent<engine::Image>();
        image->sprite = &ui->Sprites()[i % ui->Sprites().size()];
    }
    for (int i = 0; i < 30; ++i) {
        auto* label = stage
                          .AddNode("Label" + std::to_string(i), {Spread(i, 6, 900.0f), Spread(i, 7, 1800.0f)},
                                   {400.0f, 80.0f})
                          ->GetGameObject()
                          ->AddComponent<engine::Text>();
        // The number makes each of the 30 texts different.
        label->text = "第 " + std::to_string(i + 1) + " 单";
        label->fontSize = 48;
        label->alignment = engine::TextAnchor::MiddleCenter;
    }
}

// Screen pixels the renderers and UI rectangles cover (with overdraw), in millions: the
// software renderer's cost follows it.
double CoveredMegapixels() {
    double pixels = 0.0;
    const engine::Camera* camera = engine::Camera::Main();
    // Pixels per world unit; it enters the sum squared because an area is being converted.
    const float perUnit = 1.0f / camera->WorldUnitsPerPixel();
    engine::Bounds bounds;
    // Extents are half sizes, hence the factor 4: extents of 0.5 x 0.5 at 100 pixels per unit give
    // 4 * 0.25 * 10,000 = 10,000 pixels. Bounds are counted whole, even where they reach past the
    // screen edge, and a renderer that reports no bounds adds nothing.
    for (const engine::Renderer* renderer : engine::Renderer::Enabled())
        if (renderer->GetBounds(bounds))
            pixels += 4.0 * bounds.extents.x * bounds.extents.y * perUnit * perUnit;
    std::vector<engine::Graphic*> graphics;
    for (const auto& root : engine::Scene::Active().Roots()) root->GetComponentsInChildren(graphics);
    for (const engine::Graphic* graphic : graphics) {
        // A rectangle of 150 x 160 units adds 24,000 pixels, whether or not its sprite has
        // transparent parts.
        const engine::Vector2 size = graphic->GetRectTransform()->GetRect().Size();
        pixels += size.x * size.y;  // one canvas unit is one pixel on this screen
    }
    return pixels / 1e6;
}

// Shared body of the drawn and headless benchmarks, so both measure the same scene and differ only
// in whether a target exists.
void FrameOfBusyScreen(benchmark::State& state, bool draw) {
    Stage stage(draw);
    BuildBusyScreen(stage);
    // Worked out before the loop, so walking the scene is neither timed nor counted as
    // allocations.
    state.counters["Mpx/frame"] = CoveredMegapixels();
    // The first frame uploads textures and rasterises the labels once.
    engine::FrameLoop::Step(kFrame);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) engine::FrameLoop::Step(kFrame);
    state.counters["allocs/frame"] = bench::AllocationsPerIteration(state, before);
    // Read once after the loop: it describes the last frame, not an average.
    state.counters["drawCalls"] = engine::RenderSystem::LastDrawCalls();
}

void BM_FrameBusyScreenDrawn(benchmark::State& state) {
    FrameOfBusyScreen(state, true);
}
BENCHMARK(BM_FrameBusyScreenDrawn)->Unit(benchmark::kMillisecond);

void BM_FrameBusyScreenHeadless(benchmark::State& state) {
    FrameOfBusyScreen(state, false);
}
// Reported in microseconds while the drawn variant uses milliseconds; convert before comparing the
// two.
BENCHMARK(BM_FrameBusyScreenHeadless)->Unit(benchmark::kMicrosecond);

// One label on a strip of screen (so that clearing it costs little), at full size (the canvas
// matches the width); its text changes every frame (a score, a clock) or never.
void FrameWithLabel(benchmark::State& state, bool changing) {
    Stage stage(true, 1080, 240);
    // Replaces the height match set by Stage, which would shrink the canvas and its label on a
    // screen 240 pixels high instead of 1920.
    stage.canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.0f;
    auto* label =
        stage.AddNode("Score", {0.0f, 0.0f}, {800.0f, 160.0f})->GetGameObject()->AddComponent<engine::Text>();
    label->text = "得分 0";
    label->fontSize = 96;
    // Lets the first text be rasterised before RasterCount is read, so that raster is not charged
    // to the loop.
    engine::FrameLoop::Step(kFrame);
    int score = 0;
    const int rastersBefore = label->RasterCount();
    for (auto _ : state) {
        // The score is raised before use, so the first timed text is already "得分 1" and differs
        // from the one on screen.
        if (changing) label->text = "得分 " + std::to_string(++score);
        engine::FrameLoop::Step(kFrame);
    }
    // A label rasterised once per frame gives 1.0; one that keeps its raster throughout gives 0.
    state.counters["rasters/frame"] =
        static_cast<double>(label->RasterCount() - rastersBefore) / static_cast<double>(state.iterations());
}

void BM_LabelChangingEveryFrame(benchmark::State& state) {
    FrameWithLabel(state, true);
}
BENCHMARK(BM_LabelChangingEveryFrame)->Unit(benchmark::kMicrosecond);

void BM_LabelUnchanged(benchmark::State& state) {
    FrameWithLabel(state, false);
}
BENCHMARK(BM_LabelUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace render_bench
