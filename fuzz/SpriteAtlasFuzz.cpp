// Atlas sheets as the game loads them, beside copies of the shipped pictures: a sheet is refused
// with an error naming it, or every sprite it gives lies inside its picture.
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "support/FuzzHarness.h"
#include "support/ScratchAsset.h"

namespace {

constexpr const char* kReader = "sprite atlas";

// The shipped pictures beside the input sheet, by file name.
void CopyShippedPictures(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(fuzzing::ShippedAssets() / "Sprites"))
        if (entry.path().extension() == ".png")
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
}

bool Inside(const engine::SpriteAtlas& atlas) {
    const float width = static_cast<float>(atlas.GetTexture().Width());
    const float height = static_cast<float>(atlas.GetTexture().Height());
    for (const engine::Sprite& sprite : atlas.Sprites()) {
        const engine::Rect& r = sprite.PixelRect();
        if (!(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= width &&
              r.y + r.height <= height))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (fuzzing::SetUpHeadlessWorld(), true);
    (void)ready;
    const auto file = fuzzing::WriteInputAsset(fuzzing::AsText(data, size), engine::SpriteAtlas::kEndings[0]);
    static const bool pictures = (CopyShippedPictures(file.parent_path()), true);
    (void)pictures;
    fuzzing::WithoutEscapingExceptions(kReader, [&] {
        engine::LogCapture log;
        const auto atlas = fuzzing::LoadInputAsset<engine::SpriteAtlas>(kReader, file, log);
        if (!atlas) return;
        fuzzing::Require(Inside(*atlas), kReader, "a sprite outside its picture");
    });
    return 0;
}
