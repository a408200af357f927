// QBUtility::SaveJPG, apart from the rest for its picture codec.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "foundation/utility/QBUtility.h"

namespace Quenby {

namespace {

// An SDL stream that appends to a byte vector, so the picture is encoded in memory and the file
// is then replaced in one atomic write.
struct MemoryStream {
    std::vector<unsigned char> bytes;
    // Where the next write starts. A seek may put it beyond the end of bytes.
    std::size_t position = 0;
};

// Valid only after SaveJPG has stored its stream's address in data1. The context does not own that
// stream.
MemoryStream& StreamOf(SDL_RWops* context) {
    return *static_cast<MemoryStream*>(context->hidden.unknown.data1);
}

Sint64 StreamSize(SDL_RWops* context) {
    return static_cast<Sint64>(StreamOf(context).bytes.size());
}

// RW_SEEK_SET leaves the base at 0. With 10 bytes held, an offset of -4 from the end moves to 6. A
// target before the start returns -1 and leaves the position unchanged.
Sint64 StreamSeek(SDL_RWops* context, Sint64 offset, int whence) {
    MemoryStream& stream = StreamOf(context);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(stream.position);
    if (whence == RW_SEEK_END) base = static_cast<Sint64>(stream.bytes.size());
    const Sint64 target = base + offset;
    if (target < 0) return -1;
    stream.position = static_cast<std::size_t>(target);
    return target;
}

// The stream is for writing only, so a read reports that no objects were delivered.
size_t StreamRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t StreamWrite(SDL_RWops* context, const void* data, size_t size, size_t count) {
    MemoryStream& stream = StreamOf(context);
    const std::size_t length = size * count;
    // The vector only grows, so rewriting earlier bytes keeps what follows them. With 10 bytes and
    // position 8, writing 4 makes it 12. A gap left by a seek is filled with zeros.
    if (stream.bytes.size() < stream.position + length) stream.bytes.resize(stream.position + length);
    std::memcpy(stream.bytes.data() + stream.position, data, length);
    stream.position += length;
    // SDL expects the number of objects written here, not the number of bytes.
    return count;
}

// Frees only the SDL context. The encoded bytes stay in SaveJPG's local stream, which still needs
// them for the file.
int StreamClose(SDL_RWops* context) {
    SDL_FreeRW(context);
    return 0;
}

}  // namespace

bool QBUtility::SaveJPG(const std::string& path, const engine::Texture& texture) {
    SDL_Surface* pixels = texture.Pixels();
    if (pixels == nullptr) {
        engine::Log::Error("SaveJPG: texture " + texture.Name() + " has no pixels");
        return false;
    }
    // Must outlive the context, which holds a plain pointer to it.
    MemoryStream stream;
    SDL_RWops* context = SDL_AllocRW();
    if (context == nullptr) {
        engine::Log::Error(std::string("SaveJPG: ") + SDL_GetError());
        return false;
    }
    context->size = StreamSize;
    context->seek = StreamSeek;
    context->read = StreamRead;
    context->write = StreamWrite;
    context->close = StreamClose;
    context->type = SDL_RWOPS_UNKNOWN;
    context->hidden.unknown.data1 = &stream;
    // freedst = 1: the codec closes (frees) the stream whether or not it succeeds.
    if (IMG_SaveJPG_RW(pixels, context, 1, 100) != 0) {
        engine::Log::Error("SaveJPG: cannot encode " + texture.Name() + ": " + SDL_GetError());
        return false;
    }
    // Reached only after encoding has succeeded, so a failed encode leaves an existing file
    // untouched.
    return engine::Files::WriteBytes(path, stream.bytes);
}

}  // namespace Quenby
