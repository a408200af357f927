/*
 * Builds sprites, converts their pixel rectangles to texture coordinates and reads sprite
 * references from JSON. A reference names an atlas and a sprite: the atlas comes through
 * Resources, and the sprite is a pointer into that atlas, not a copy.
 */
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/io/JsonRead.h"
#include "engine/reflect/LoadContext.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {

// Size() divides by pixelsPerUnit_, so zero, negative and NaN values all fall back to the default
// here.
Sprite::Sprite(std::string name, const Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : name_(std::move(name)),
      texture_(texture),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : kDefaultPixelsPerUnit) {}

Vector2 Sprite::UvMin() const {
    if (!texture_ || texture_->Width() <= 0) return {0.0f, 0.0f};
    return {rect_.x / texture_->Width(), rect_.y / texture_->Height()};
}

// With x 64 and width 64 on a texture 256 wide, the right edge is 128 / 256 = 0.5. Without a
// usable texture the two corners span the whole 0..1 range.
Vector2 Sprite::UvMax() const {
    if (!texture_ || texture_->Width() <= 0) return {1.0f, 1.0f};
    return {(rect_.x + rect_.width) / texture_->Width(), (rect_.y + rect_.height) / texture_->Height()};
}

void FieldCodec<const Sprite*, void>::Read(const Sprite*& out, const nlohmann::json& value,
                                           LoadContext& context) {
    if (value.is_null()) {
        out = nullptr;
        return;
    }
    const auto atlas = value.is_object() ? value.find("atlas") : value.end();
    const auto name = value.is_object() ? value.find("name") : value.end();
    // The end() tests come first because the iterators may be dereferenced only after them. A
    // malformed value or an absent atlas leaves `out` as it was; an unknown sprite name sets it to
    // null.
    if (atlas == value.end() || name == value.end() || !atlas->is_string() || !name->is_string()) {
        context.Error("expected a sprite {\"atlas\": ..., \"name\": ...}, found " +
                      json_read::Describe(value));
        return;
    }
    const std::string atlasPath = atlas->get<std::string>();
    const std::string spriteName = name->get<std::string>();
    const SpriteAtlas* sheet = Resources::Load<SpriteAtlas>(atlasPath);
    if (!sheet) {
        context.Error("sprite atlas \"" + atlasPath + "\" not found");
        return;
    }
    out = sheet->Find(spriteName);
    if (!out) context.Error("sprite \"" + spriteName + "\" not in atlas \"" + atlasPath + "\"");
}

}  // namespace engine
