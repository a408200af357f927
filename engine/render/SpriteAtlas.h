// A sheet of named sprites: NAME.png plus NAME.atlas.json under the asset root, loaded with
// Resources::Load<SpriteAtlas>("Sprites/Main/UI1"). The sheet:
//   {"image": "UI1.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "zjm_start_en", "x": 0, "y": 0, "w": 320, "h": 120, "pivot": [0.5, 0.5]}]}
// Rectangles are pixels from the image's top-left corner; pivots are fractions of the
// rectangle from its bottom-left corner.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class Texture;

class SpriteAtlas {
  public:
    static constexpr std::string_view kEndings[] = {".atlas.json"};
    static std::unique_ptr<SpriteAtlas> LoadFile(const std::filesystem::path& file, std::string_view path);
    ~SpriteAtlas();

    // Every sprite in the sheet's order.
    const std::vector<Sprite>& Sprites() const { return sprites_; }
    // The first sprite of that exact name, or null.
    const Sprite* Find(std::string_view name) const;
    const Texture& GetTexture() const { return *texture_; }

    // At the end of this frame, after its destructions, the pictures of every loaded atlas under
    // `folder` are let go (the sheets and their sprites stay valid; a later draw decodes again).
    // A level's pictures go this way when its scene is removed.
    static void ReleasePicturesAfterFrame(const std::string& folder);
    // Keeps them after all (the same level placed again in the same frame).
    static void KeepPictures(const std::string& folder);

  private:
    SpriteAtlas() = default;

    std::unique_ptr<Texture> texture_;
    std::vector<Sprite> sprites_;
};

}  // namespace engine
