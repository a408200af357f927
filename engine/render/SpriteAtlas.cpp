/*
 * Loads atlas sheets and lets go of their pictures on request. LoadFile checks the JSON, locates
 * the picture beside it, creates the texture and then checks each rectangle against the texture's
 * size; the first problem is logged and gives up the whole atlas. Separately, folders queued by
 * ReleasePicturesAfterFrame wait in a shared list until an end-of-frame hook releases the pictures
 * of the atlases loaded under them, unless KeepPictures removes the folder first.
 */
#include "engine/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/io/AssetFiles.h"
#include "engine/io/JsonRead.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Leaves `out` untouched on failure, so a caller's default survives a missing or non-finite
// number.
bool ReadNumber(const nlohmann::json& entry, const char* key, float& out) {
    const auto* value = json_read::Member(entry, key);
    const auto number = value ? json_read::Finite<float>(*value) : std::nullopt;
    if (number) out = *number;
    return number.has_value();
}

// A function-local static is built on first use, so the list does not depend on the initialisation
// order of other globals.
std::vector<std::string>& FoldersToRelease() {
    static std::vector<std::string> folders;
    return folders;
}

// Only pictures are released: the atlases stay loaded, so Sprite pointers held elsewhere remain
// valid. The queue is emptied afterwards, so each request counts for one frame end.
void ReleasePendingPictures() {
    for (const std::string& folder : FoldersToRelease())
        Resources::ForEachLoadedUnder<SpriteAtlas>(folder, [](const std::string&, const SpriteAtlas& atlas) {
            atlas.GetTexture().ReleasePicture();
        });
    FoldersToRelease().clear();
}

// The initialiser runs during static initialisation and installs the hook once; the bool exists
// only to give it something to initialise.
[[maybe_unused]] const bool registered = [] {
    FrameLoop::AddHook(FramePhase::EndOfFrame, ReleasePendingPictures);
    return true;
}();

}  // namespace

void SpriteAtlas::ReleasePicturesAfterFrame(const std::string& folder) {
    // Removing the folder first keeps it in the queue at most once, however often it is requested
    // in a frame.
    KeepPictures(folder);
    FoldersToRelease().push_back(folder);
}

void SpriteAtlas::KeepPictures(const std::string& folder) {
    // Matches the exact string: keeping "Levels/3" does not cancel a queued "Levels", whose
    // release may still cover it.
    std::erase(FoldersToRelease(), folder);
}

// Defined here because the header only forward declares Texture, and destroying the unique_ptr
// needs the complete type.
SpriteAtlas::~SpriteAtlas() = default;

std::unique_ptr<SpriteAtlas> SpriteAtlas::LoadFile(const std::filesystem::path& file, std::string_view path) {
    const auto text = AssetFiles::ReadText(file);
    const std::string where = file.string();
    if (!text) {
        Log::Error(where + ": cannot read the atlas sheet");
        return nullptr;
    }
    std::string parseError;
    const auto parsed = json_read::Parse(*text, parseError);
    if (!parsed || !parsed->is_object()) {
        Log::Error(where + ": not a JSON object" + (parsed ? "" : " (" + parseError + ")"));
        return nullptr;
    }
    const nlohmann::json& sheet = *parsed;
    const auto image = sheet.find("image");
    if (image == sheet.end() || !image->is_string()) {
        Log::Error(where + ": \"image\" must name the atlas picture");
        return nullptr;
    }
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
    // An absent key keeps the default of 100, while a key that is present but unusable rejects the
    // sheet instead of silently falling back.
    if (sheet.contains("pixelsPerUnit") &&
        (!ReadNumber(sheet, "pixelsPerUnit", pixelsPerUnit) || pixelsPerUnit <= 0)) {
        Log::Error(where + ": \"pixelsPerUnit\" must be a positive finite number");
        return nullptr;
    }
    const auto sprites = sheet.find("sprites");
    if (sprites == sheet.end() || !sprites->is_array()) {
        Log::Error(where + ": \"sprites\" must be a list");
        return nullptr;
    }

    // The picture sits beside the sheet; a name that leaves the folder is refused.
    const std::filesystem::path imageName = image->get<std::string>();
    if (imageName.is_absolute() || imageName.has_parent_path()) {
        Log::Error(where + ": \"image\" must be a file name beside the sheet");
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SpriteAtlas> atlas(new SpriteAtlas());
    const std::filesystem::path imageFile = file.parent_path() / imageName;
    const AssetPlace place = AssetFiles::Locate(imageFile);
    if (place == AssetPlace::Missing) {
        Log::Error(where + ": picture " + imageName.string() + " not found");
        return nullptr;
    }
    // A sheet from the asset root may not reach out of it through a linked picture.
    if (place == AssetPlace::FileSystem && Resources::IsInsideRoot(file) &&
        !Resources::IsInsideRoot(imageFile)) {
        Log::Error(where + ": picture " + imageName.string() +
                   " is a link that leads outside the asset root");
        return nullptr;
    }
    // Loading the texture reads just the PNG header, which gives the size needed for the rectangle
    // checks below without decoding the picture. Texture::LoadFile logs its own failure, so none
    // is logged here.
    atlas->texture_ = Texture::LoadFile(imageFile, std::string(path));
    if (!atlas->texture_) return nullptr;
    const float textureWidth = static_cast<float>(atlas->texture_->Width());
    const float textureHeight = static_cast<float>(atlas->texture_->Height());

    atlas->sprites_.reserve(sprites->size());
    for (std::size_t i = 0; i < sprites->size(); ++i) {
        const auto& entry = (*sprites)[i];
        const std::string place = where + ": sprites[" + std::to_string(i) + "]";
        Rect rect;
        Vector2 pivot{0.5f, 0.5f};
        // For an entry that is not an object the iterator is end(), and the test below stops
        // before it is dereferenced.
        const auto name = entry.is_object() ? entry.find("name") : entry.end();
        if (name == entry.end() || !name->is_string() || !ReadNumber(entry, "x", rect.x) ||
            !ReadNumber(entry, "y", rect.y) || !ReadNumber(entry, "w", rect.width) ||
            !ReadNumber(entry, "h", rect.height)) {
            Log::Error(place + ": needs \"name\", \"x\", \"y\", \"w\" and \"h\"");
            return nullptr;
        }
        // The pivot is optional and defaults to the centre, but a malformed one is an error. Its
        // values are not limited to 0..1, so a pivot may lie outside the rectangle.
        if (const auto p = entry.find("pivot"); p != entry.end()) {
            const bool pair = p->is_array() && p->size() == 2;
            const auto x = pair ? json_read::Finite<float>((*p)[0]) : std::nullopt;
            const auto y = pair ? json_read::Finite<float>((*p)[1]) : std::nullopt;
            if (!x || !y) {
                Log::Error(place + ": \"pivot\" must be [x, y] of finite numbers");
                return nullptr;
            }
            pivot = {*x, *y};
        }
        // Touching the edge is allowed: in a picture 512 wide, x 448 with w 64 ends at exactly 512
        // and passes, while x 449 fails. Empty rectangles are refused too.
        if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
            rect.x + rect.width > textureWidth || rect.y + rect.height > textureHeight) {
            Log::Error(place + ": rectangle outside the " + std::to_string(atlas->texture_->Width()) + "x" +
                       std::to_string(atlas->texture_->Height()) + " picture");
            return nullptr;
        }
        // Each sprite keeps a plain pointer to the texture, which the atlas owns on the heap, so
        // the sprites must not outlive the atlas.
        atlas->sprites_.emplace_back(name->get<std::string>(), atlas->texture_.get(), rect, pivot,
                                     pixelsPerUnit);
    }
    return atlas;
}

// A linear scan, so with duplicate names the earliest in the sheet wins. The result points into
// sprites_, so that vector must not change once pointers have been handed out.
const Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const Sprite& sprite : sprites_)
        if (sprite.Name() == name) return &sprite;
    return nullptr;
}

}  // namespace engine
