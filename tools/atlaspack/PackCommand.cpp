// atlaspack pack: pictures in, one atlas picture and its sheet out.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/atlaspack/AtlasSheet.h"
#include "tools/atlaspack/Commands.h"
#include "tools/atlaspack/Image.h"
#include "tools/atlaspack/Options.h"
#include "tools/atlaspack/Packer.h"

namespace atlaspack {

namespace {

// Strip widths are tried in these steps; finer steps pack a little tighter but slower.
constexpr int kWidthStep = 16;

// A picture to pack, with what the sheet will say about it. The pivot is a fraction of the
// picture's size and stays at the centre unless the pivot list names the picture.
struct Input {
    std::string name;
    std::filesystem::path file;
    Image image;
    double pivotX = 0.5;
    double pivotY = 0.5;
};

// Copies each pivot line into the input of that name; blank lines and names starting with # are
// skipped. The first bad line ends the reading with false, when earlier lines have already changed
// their inputs. A name listed twice keeps its last pivot.
bool ReadPivots(const std::filesystem::path& file, std::vector<Input>& inputs) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "atlaspack: %s: cannot open the pivot list\n", file.c_str());
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string name, x, y, extra;
        if (!(words >> name) || name.starts_with("#")) continue;
        const auto where = file.string() + ":" + std::to_string(number);
        // A missing word leaves its string empty, which ParseFraction refuses, so a short line
        // gets the same message as a bad number.
        words >> x >> y;
        const auto px = ParseFraction(x);
        const auto py = ParseFraction(y);
        if (!px || !py || (words >> extra)) {
            std::fprintf(stderr, "atlaspack: %s: expected \"name pivotX pivotY\" with fractions 0..1\n",
                         where.c_str());
            return false;
        }
        auto it = std::find_if(inputs.begin(), inputs.end(), [&](const Input& i) { return i.name == name; });
        if (it == inputs.end()) {
            std::fprintf(stderr, "atlaspack: %s: no picture named \"%s\"\n", where.c_str(), name.c_str());
            return false;
        }
        it->pivotX = *px;
        it->pivotY = *py;
    }
    return true;
}

// Repeats the sprite's edge pixels into its padding, so filtered drawing never blends in
// a neighbour or the transparent gap.
void Extrude(Image& atlas, const Image& sprite, int x, int y, int padding) {
    // Walks the sprite's rectangle grown by padding on each side. Clamping picks the nearest edge
    // pixel: with padding 2, columns -2 and -1 both read column 0, and the corners repeat the
    // corner pixel. Set does not check bounds, so the grown rectangle must lie inside the atlas.
    for (int row = -padding; row < sprite.Height() + padding; ++row) {
        for (int col = -padding; col < sprite.Width() + padding; ++col) {
            if (row >= 0 && row < sprite.Height() && col >= 0 && col < sprite.Width()) continue;
            atlas.Set(
                x + col, y + row,
                sprite.At(std::clamp(col, 0, sprite.Width() - 1), std::clamp(row, 0, sprite.Height() - 1)));
        }
    }
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffered text, so a write that fails late still shows in the stream
    // state tested below.
    out.close();
    if (!out) std::fprintf(stderr, "atlaspack: %s: cannot write the sheet\n", file.c_str());
    return static_cast<bool>(out);
}

}  // namespace

// Loads the pictures, packs them, then writes the atlas and its sheet. No file is written until
// the packing has succeeded.
int RunPack(const std::vector<std::string>& args) {
    const auto line = SplitCommandLine(args, {"--ppu", "--padding", "--max-size", "--pivots"});
    if (!line || line->positional.size() < 2) return kExitUsage;
    int ppu = 100, padding = 2, maxSize = 2048;
    std::optional<std::filesystem::path> pivots;
    for (const auto& [option, value] : line->options) {
        std::optional<int> number;
        if (option == "--pivots") {
            pivots = value;
            continue;
        }
        if (option == "--ppu") number = ParseInt(value, 1, 10000);
        if (option == "--padding") number = ParseInt(value, 0, 64);
        if (option == "--max-size") number = ParseInt(value, 1, 16384);
        // SplitCommandLine let only known options through, so number is empty here only for a
        // value that is malformed or out of range.
        if (!number) {
            std::fprintf(stderr, "atlaspack: bad value for %s: %s\n", option.c_str(), value.c_str());
            return kExitUsage;
        }
        (option == "--ppu" ? ppu : option == "--padding" ? padding : maxSize) = *number;
    }

    const std::filesystem::path outBase = line->positional[0];
    std::vector<Input> inputs;
    for (std::size_t i = 1; i < line->positional.size(); ++i) {
        const std::filesystem::path file = line->positional[i];
        std::string error;
        auto image = Image::Load(file, error);
        if (!image) {
            std::fprintf(stderr, "atlaspack: %s\n", error.c_str());
            return kExitFailed;
        }
        // The stem becomes the sprite name, so a/x.png and b/x.png clash although they are
        // different files.
        const std::string name = file.stem().string();
        for (const Input& other : inputs) {
            if (other.name == name) {
                std::fprintf(stderr, "atlaspack: two pictures named \"%s\": %s and %s\n", name.c_str(),
                             other.file.c_str(), file.c_str());
                return kExitFailed;
            }
        }
        inputs.push_back({name, file, std::move(*image)});
    }
    if (pivots && !ReadPivots(*pivots, inputs)) return kExitFailed;

    // Sorted by name first: the packing then depends only on the pictures, not on the order
    // the shell listed them in.
    std::sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.name < b.name; });
    std::vector<Size> sizes;
    long area = 0;
    for (const Input& input : inputs) {
        // The packed size includes padding on both sides: a 30x20 picture with padding 2 takes
        // 34x24. This is what gives Extrude its room.
        sizes.push_back({input.image.Width() + 2 * padding, input.image.Height() + 2 * padding});
        area += long(sizes.back().width) * sizes.back().height;
    }
    const auto packing = PackSmallest(sizes, maxSize, kWidthStep);
    if (!packing) {
        std::fprintf(stderr, "atlaspack: %s: the pictures do not fit in %dx%d (they cover %ld%% of it)\n",
                     outBase.c_str(), maxSize, maxSize, area * 100 / (long(maxSize) * maxSize));
        return kExitFailed;
    }

    Image atlas(packing->width, packing->height);
    AtlasSheet sheet;
    // Only the file name is stored, because the sheet command looks for the picture in the sheet's
    // own folder.
    sheet.image = outBase.filename().string() + ".png";
    sheet.pixelsPerUnit = ppu;
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        const Input& input = inputs[k];
        // A place is the corner of the padded rectangle, so the sprite starts padding further in,
        // and the sheet records that inner corner. Index k fits both lists because PackSmallest
        // answers in the order of sizes.
        const int x = packing->places[k].x + padding;
        const int y = packing->places[k].y + padding;
        atlas.CopyFrom(input.image, x, y);
        Extrude(atlas, input.image, x, y, padding);
        sheet.sprites.push_back(
            {input.name, x, y, input.image.Width(), input.image.Height(), input.pivotX, input.pivotY});
    }

    std::string error;
    std::filesystem::path png = outBase;
    // Appending, unlike replacing the extension, keeps a base such as "ui.v2" whole.
    png += ".png";
    std::filesystem::path json = outBase;
    json += ".atlas.json";
    // The picture is saved first, so a failure here leaves any existing sheet file untouched.
    if (!atlas.Save(png, error)) {
        std::fprintf(stderr, "atlaspack: %s\n", error.c_str());
        return kExitFailed;
    }
    if (!WriteText(json, WriteSheet(sheet))) return kExitFailed;
    std::printf("%s: %zu sprites, %dx%d\n", outBase.filename().c_str(), inputs.size(), atlas.Width(),
                atlas.Height());
    return 0;
}

}  // namespace atlaspack
