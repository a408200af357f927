/*
 * Holds pictures in up to three forms: decoded ARGB pixels, a normal renderer texture and a grey
 * one. LoadFile reads only the size; Pixels or DecodeTogether fills pixels_ later, taking work
 * from PicturesAhead where there is some, and RendererTexture uploads from those pixels and caches
 * the result. The caches are mutable because const drawing code fills them. A failed decode is
 * remembered in decodeFailed_, so the file is not tried and logged again on each draw.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/AssetFiles.h"
#include "engine/io/JsonRead.h"
#include "engine/reflect/LoadContext.h"
#include "engine/render/PictureDecode.h"
#include "engine/render/PicturesAhead.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Width and height from a PNG's header chunk, without decoding the picture.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
    const RWopsPtr in = AssetFiles::Open(file);
    std::array<unsigned char, 24> head{};
    // The 24 bytes are the 8-byte signature, then the chunk's length, type, width and height at 4
    // bytes each. Asking for one item of 24 bytes makes a shorter file fail.
    if (!in || SDL_RWread(in.get(), head.data(), head.size(), 1) != 1) return false;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    auto be32 = [&](int at) {
        // PNG stores numbers with the highest byte first: 0, 0, 1, 64 gives 256 + 64 = 320. A
        // value with the top bit set comes out negative and fails the check below.
        return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

// Takes ownership of `surface`: it is returned unchanged if already ARGB8888, otherwise freed
// after conversion. Null in, or a failed conversion, gives null.
SurfacePtr ToArgb(SDL_Surface* surface) {
    SurfacePtr owned(surface);
    if (!owned || owned->format->format == SDL_PIXELFORMAT_ARGB8888) return owned;
    return SurfacePtr(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

TexturePtr Upload(SDL_Surface* pixels) {
    TexturePtr texture(SDL_CreateTextureFromSurface(Graphics::Renderer(), pixels));
    // Blending makes the picture's alpha take effect when it is drawn.
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

std::unique_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file, std::string_view path) {
    std::unique_ptr<Texture> texture(new Texture());
    texture->name_ = std::string(path);
    texture->file_ = file;
    // Only the header is checked, so damage in the picture data shows up later, at the first
    // decode.
    if (!ReadPngSize(file, texture->width_, texture->height_)) {
        Log::Error(file.string() + ": not a PNG picture");
        return nullptr;
    }
    return texture;
}

// file_ stays empty, which marks the picture as one that cannot be decoded again; the methods that
// drop pixels test for that.
std::unique_ptr<Texture> Texture::FromSurface(SurfacePtr surface, std::string name) {
    SurfacePtr pixels = ToArgb(surface.release());
    if (!pixels) return nullptr;
    std::unique_ptr<Texture> texture(new Texture());
    texture->name_ = std::move(name);
    texture->width_ = pixels->w;
    texture->height_ = pixels->h;
    texture->pixels_ = std::move(pixels);
    return texture;
}

Texture::~Texture() {
    ReleaseRendererCopies();
}

// The surface still belongs to the texture, and RendererTexture or ReleasePicture may free it, so
// callers should not keep the pointer.
SDL_Surface* Texture::Pixels() const {
    if (pixels_ || decodeFailed_) return pixels_.get();
    std::string error;
    // A result prepared ahead brings its own error text, so both routes share the failure handling
    // below.
    if (std::optional<DecodeJob> ahead = PicturesAhead::Take(file_)) {
        pixels_ = std::move(ahead->pixels);
        error = std::move(ahead->error);
    } else {
        pixels_ = DecodePicture(file_, error);
    }
    if (!pixels_) {
        decodeFailed_ = true;
        Log::Error(error);
    }
    return pixels_.get();
}

void Texture::CollectUndecoded(std::vector<const Texture*>* into) {
    collecting_ = into;
}

void Texture::DecodeTogether(std::span<const Texture* const> textures) {
    std::vector<const Texture*> wanted;
    // The list from CollectUndecoded can repeat a texture, so duplicates are dropped here, along
    // with pictures already held, already failed or made in memory.
    for (const Texture* texture : textures)
        if (!texture->pixels_ && !texture->decodeFailed_ && !texture->file_.empty() &&
            std::find(wanted.begin(), wanted.end(), texture) == wanted.end())
            wanted.push_back(texture);
    // Pictures decoded ahead are taken (waiting for them); only the others are decoded here.
    std::vector<DecodeJob> jobs(wanted.size());
    std::vector<DecodeJob> rest;
    // Remembers where each remaining job belongs. With A, B and C wanted and B ready ahead, rest
    // is {A, C} and restAt is {0, 2}, so results return to their own textures.
    std::vector<std::size_t> restAt;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (std::optional<DecodeJob> ahead = PicturesAhead::Take(wanted[i]->file_)) {
            jobs[i] = std::move(*ahead);
            continue;
        }
        rest.push_back(DecodeJob{.file = wanted[i]->file_, .pixels = nullptr, .error = {}});
        restAt.push_back(i);
    }
    if (!rest.empty()) DecodePictures(rest);
    for (std::size_t k = 0; k < rest.size(); ++k) jobs[restAt[k]] = std::move(rest[k]);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        wanted[i]->pixels_ = std::move(jobs[i].pixels);
        if (wanted[i]->pixels_) continue;
        // Marking the failure here keeps a later Pixels() from decoding and logging the same bad
        // file again.
        wanted[i]->decodeFailed_ = true;
        Log::Error(jobs[i].error);
    }
}

SDL_Texture* Texture::RendererTexture(bool grey) const {
    if (!Graphics::Renderer()) return nullptr;
    // A reference, so assigning to `slot` below fills the member itself.
    TexturePtr& slot = grey ? grey_ : normal_;
    if (slot) return slot.get();
    // Must come before Pixels(), which would decode on the spot. Pictures with pixels in hand skip
    // this and are uploaded even while collecting.
    if (collecting_ && !pixels_ && !decodeFailed_ && !file_.empty()) {
        collecting_->push_back(this);
        return nullptr;
    }
    SDL_Surface* pixels = Pixels();
    if (!pixels) return nullptr;
    if (!grey) {
        slot = Upload(pixels);
    } else {
        // Works on a duplicate because pixels_ must stay in colour for the normal copy and for
        // other callers.
        SurfacePtr copy(SDL_DuplicateSurface(pixels));
        if (!copy) return nullptr;
        SDL_LockSurface(copy.get());
        for (int y = 0; y < copy->h; ++y) {
            // Pitch is the row length in bytes and may include padding, so rows are stepped in
            // bytes before the cast to 32-bit pixels.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
            for (int x = 0; x < copy->w; ++x) {
                const Uint32 p = row[x];
                const Uint32 r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
                // Rec. 601 luma, the usual weights for a grey picture.
                const Uint32 l = (r * 299 + g * 587 + b * 114) / 1000;
                // Alpha is carried over, so transparent areas stay transparent in the grey copy.
                row[x] = (p & 0xff000000u) | (l << 16) | (l << 8) | l;
            }
        }
        SDL_UnlockSurface(copy.get());
        slot = Upload(copy.get());
    }
    // The slot stays empty after a failure, so the next call tries again.
    if (!slot) {
        Log::Error(name_ + ": cannot make a renderer texture: " + SDL_GetError());
        return nullptr;
    }
    // Reached only when a new copy was made, not when a cached one is returned.
    const_cast<Texture*>(this)->TrackRendererCopies();
    // The renderer keeps its own copy; a picture from a file can be decoded again if a grey copy
    // or a new renderer needs it, so its pixels need not stay beside the copy.
    if (!file_.empty()) pixels_.reset();
    return slot.get();
}

// Does nothing for pictures made in memory, since their pixels could not be restored.
void Texture::ReleasePicture() const {
    if (file_.empty()) return;
    PicturesAhead::Drop({&file_, 1});
    pixels_.reset();
    normal_.reset();
    grey_.reset();
}

// Leaves pixels_ alone, so a picture made in memory can be uploaded again afterwards.
void Texture::ReleaseRendererCopies() {
    normal_.reset();
    grey_.reset();
}

// A value of the wrong type leaves `out` unchanged, while a path that fails to load sets it to
// null.
void FieldCodec<const Texture*, void>::Read(const Texture*& out, const nlohmann::json& value,
                                            LoadContext& context) {
    if (value.is_null()) {
        out = nullptr;
        return;
    }
    if (!value.is_string()) {
        context.Error("expected a texture path, found " + json_read::Describe(value));
        return;
    }
    const std::string path = value.get<std::string>();
    out = Resources::Load<Texture>(path);
    if (!out) context.Error("texture \"" + path + "\" not found");
}

}  // namespace engine
