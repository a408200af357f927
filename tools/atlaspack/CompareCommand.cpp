// atlaspack compare: two PNG files are the same picture when they decode to the same pixels;
// fully transparent pixels match whatever colour they carry, since nothing of them is drawn.
#include <cstdio>

#include "tools/atlaspack/Commands.h"
#include "tools/atlaspack/Image.h"

namespace atlaspack {

int RunCompare(const std::vector<std::string>& args) {
    if (args.size() != 2) return kExitUsage;
    std::string error;
    const auto a = Image::Load(args[0], error);
    const auto b = a ? Image::Load(args[1], error) : std::nullopt;
    if (!a || !b) {
        std::fprintf(stderr, "atlaspack: %s\n", error.c_str());
        return kExitFailed;
    }
    if (a->Width() != b->Width() || a->Height() != b->Height()) {
        std::fprintf(stderr, "atlaspack: %s is %dx%d, %s is %dx%d\n", args[0].c_str(), a->Width(),
                     a->Height(), args[1].c_str(), b->Width(), b->Height());
        return kExitFailed;
    }
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < a->Height(); ++y) {
        for (int x = 0; x < a->Width(); ++x) {
            const Rgba pa = a->At(x, y);
            const Rgba pb = b->At(x, y);
            if (pa == pb || (pa.a == 0 && pb.a == 0)) continue;
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    if (differing == 0) return 0;
    std::fprintf(stderr, "atlaspack: %s and %s differ in %ld pixels, the first at (%d, %d)\n",
                 args[0].c_str(), args[1].c_str(), differing, firstX, firstY);
    return kExitFailed;
}

}  // namespace atlaspack
