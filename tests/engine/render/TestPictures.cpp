/*
 * Makes the picture files that the render and resource tests load, and reads back what was drawn.
 * WriteTestAtlas paints a surface in memory, saves it as a PNG and puts the sheet beside it.
 * PixelAt needs a live drawing target and returns all zeros without one or outside its edges.
 */
#include "TestPictures.h"

#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlHandles.h"

namespace render_test {

void WriteTestAtlas(const std::filesystem::path& root) {
    const std::filesystem::path folder = root / "Sprites";
    std::filesystem::create_directories(folder);
    engine::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Rect left{0, 0, 32, 32}, right{32, 0, 32, 32};
    SDL_FillRect(picture.get(), &left, SDL_MapRGBA(picture->format, 255, 0, 0, 255));
    SDL_FillRect(picture.get(), &right, SDL_MapRGBA(picture->format, 0, 0, 255, 255));
    IMG_SavePNG(picture.get(), (folder / "Test.png").string().c_str());
    std::ofstream(folder / "Test.atlas.json") << R"({"image": "Test.png", "pixelsPerUnit": 32, "sprites": [
        {"name": "red", "x": 0, "y": 0, "w": 32, "h": 32, "pivot": [0.5, 0.5]},
        {"name": "blue", "x": 32, "y": 0, "w": 32, "h": 32, "pivot": [0.5, 0.5]},
        {"name": "both", "x": 0, "y": 0, "w": 64, "h": 32, "pivot": [0, 0.5]}]})";
}

Rgba PixelAt(engine::Vector2 screen) {
    SDL_Surface* surface = engine::Graphics::Surface();
    if (!surface) return {};
    const int x = static_cast<int>(screen.x);
    // Screen points count up from the bottom but surface rows down from the top: with a height of
    // 100, y = 27 is row 72.
    const int y = engine::Platform::ScreenHeight() - 1 - static_cast<int>(screen.y);
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {};
    // The pitch is in bytes and may include padding, so the row is found through a byte pointer
    // before pixels are counted.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

}  // namespace render_test
