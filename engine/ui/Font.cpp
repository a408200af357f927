/*
 * Opens fonts once per file and renders text through SDL_ttf. FromFile fills a cache that also
 * remembers failures, and callers get plain pointers to fonts the cache owns. Each Font has one
 * SDL_ttf handle with a current size, which size_ mirrors so that Render and LineHeight change it
 * only when needed.
 */
#include "engine/ui/Font.h"

#include <cstdlib>
#include <map>
#include <memory>

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/io/AssetFiles.h"

namespace engine {
namespace {

// Opened fonts by file; a null entry remembers a file that failed, so it is reported once.
std::map<std::string, std::unique_ptr<Font>>& Opened() {
    // Never deleted, so no font is closed during static destruction at exit.
    static auto* fonts = new std::map<std::string, std::unique_ptr<Font>>();
    return *fonts;
}

// Rasterising starts at this size; TTF_SetFontSize changes it afterwards.
constexpr int kOpenSize = 16;

}  // namespace

std::string Font::DefaultFile() {
    const char* configured = std::getenv("TRICKBOX_FONT");
    // A variable that is set but empty counts as unset.
    return configured && *configured ? configured : kPackageFont;
}

Font* Font::Default() {
    return FromFile(DefaultFile());
}

Font* Font::FromFile(const std::string& file) {
    auto& opened = Opened();
    if (auto it = opened.find(file); it != opened.end()) return it->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("cannot start the font rasteriser: ") + TTF_GetError());
        opened[file] = nullptr;
        return nullptr;
    }
    // Through SDL's RWops, like every asset (a phone's fonts may sit in its package); the font
    // keeps reading its stream and closes it.
    std::string error;
    RWopsPtr stream = AssetFiles::TryOpen(file, error);
    // The 1 hands the stream to SDL_ttf, which closes it even when opening fails; hence release.
    FontPtr font(stream ? TTF_OpenFontIndexRW(stream.release(), 1, kOpenSize, 0) : nullptr);
    if (!font) {
        // A filled error comes from opening the file; otherwise SDL_ttf's own message is used.
        Log::Error("font " + file + ": " + (error.empty() ? TTF_GetError() : error));
        opened[file] = nullptr;
        return nullptr;
    }
    auto& slot = opened[file];
    // The constructor is private, so std::make_unique cannot be used.
    slot.reset(new Font(file, std::move(font)));
    slot->size_ = kOpenSize;
    return slot.get();
}

int Font::LineHeight(int pixelSize) {
    if (pixelSize != size_ && TTF_SetFontSize(font_.get(), pixelSize) == 0) size_ = pixelSize;
    return TTF_FontLineSkip(font_.get());
}

SurfacePtr Font::Render(std::string_view text, int pixelSize, int wrapWidth, TextAlign align) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    if (pixelSize != size_) {
        if (TTF_SetFontSize(font_.get(), pixelSize) != 0) return nullptr;
        size_ = pixelSize;
    }
    // Alignment is a setting of the shared handle, so each call sets it again rather than inherit
    // the last caller's.
    TTF_SetFontWrappedAlign(font_.get(), align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                         : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                     : TTF_WRAPPED_ALIGN_LEFT);
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string line(text);
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font_.get(), line.c_str(),
                                                      SDL_Color{255, 255, 255, 255},
                                                      static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0)));
    if (!surface) Log::Error("font " + file_ + ": cannot draw \"" + line + "\": " + TTF_GetError());
    return surface;
}

}  // namespace engine
