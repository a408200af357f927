// A picture file. Its size is known at load; the pixels are decoded on first use and the
// renderer's copy is made only when something draws it, so headless runs decode nothing. Once
// the renderer holds its copy the decoded pixels of a file are let go (they come back on
// demand). A frame decodes the pictures it draws first together (see
// RenderSystem::DrawFrame): worker threads decode, the main thread makes the textures.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/FieldCodecFwd.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlHandles.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class LoadContext;
class CloneMap;

class Texture final : public RendererResource {
  public:
    static constexpr std::string_view kEndings[] = {".png"};
    static std::unique_ptr<Texture> LoadFile(const std::filesystem::path& file, std::string_view path);
    // A texture over pixels already decoded (tests, generated pictures).
    static std::unique_ptr<Texture> FromSurface(SurfacePtr surface, std::string name);
    ~Texture();

    const std::string& Name() const { return name_; }
    // The picture file; empty for pictures made in memory.
    const std::filesystem::path& File() const { return file_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The pixels as ARGB8888, decoded when not held; null (logged once) when the file is bad.
    SDL_Surface* Pixels() const;
    // Decoded pixels are held now (memory beside the renderer's copy).
    bool HoldsPixels() const { return pixels_ != nullptr; }
    bool HoldsRendererCopy() const { return normal_ || grey_; }
    // Lets go of the pixels and the renderer's copies of a picture from a file; the next draw
    // decodes it again. Pictures made in memory keep their pixels.
    void ReleasePicture() const;
    // The current renderer's copy, made on first use; null without a renderer. The grey copy
    // is the same picture in luminance, for locked-looking buttons.
    SDL_Texture* RendererTexture(bool grey = false) const;

    void ReleaseRendererCopies() override;

    // While `into` is set, asking for the renderer copy of a file's picture that is not decoded
    // adds it to `into` (maybe more than once) and returns null instead of decoding it.
    static void CollectUndecoded(std::vector<const Texture*>* into);
    // Decodes these pictures (those not yet held) together on worker threads.
    static void DecodeTogether(std::span<const Texture* const> textures);

  private:
    Texture() = default;

    std::string name_;
    std::filesystem::path file_;
    int width_ = 0;
    int height_ = 0;
    mutable SurfacePtr pixels_;
    mutable bool decodeFailed_ = false;
    mutable TexturePtr normal_;
    mutable TexturePtr grey_;

    static inline std::vector<const Texture*>* collecting_ = nullptr;
};

// Texture fields in scene data are resource paths ("Cursors/hand").
TB_DECLARE_VALUE_CODEC(const Texture*);

}  // namespace engine
