/*
 * Drives the atlaspack tool through its pack, sheet and compare commands and judges it by exit
 * code, error text and the files it leaves behind. The fixture saves two small pictures with known
 * pixels in a fresh temporary directory, and the tests build their arguments from paths in there.
 * Packed output is read back through Load and Rects and held against the pictures still in memory.
 * The codes expected are 0 for success, 1 for bad input or pictures that differ, and 2 for wrong
 * usage.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/TestPaths.h"
#include "tools/ToolRun.h"

namespace {

using tools_test::Contains;
using tools_test::ReadAll;
using tools_test::WriteAll;

using Rgba = std::array<std::uint8_t, 4>;

// Holds w * h pixels row by row from the top, with no gap between rows. At does not check its
// range, so callers keep x below w and y below h.
struct Picture {
    int w = 0;
    int h = 0;
    std::vector<Rgba> pixels;
    Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * w + x]; }
};

// Every pixel different, some half transparent: a misplaced or blended copy shows.
Picture Pattern(int w, int h, std::uint8_t blue) {
    Picture p{w, h, {}};
    // The colour channels fit in 8 bits up to x = 7 and y = 9; a larger picture would wrap and
    // could repeat colours. In the 6x4 picture the last pixel, (5, 3), is {170, 85, blue, 255}, as
    // 8 % 3 is 2.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.pixels.push_back({std::uint8_t(20 + x * 30), std::uint8_t(10 + y * 25), blue,
                                std::uint8_t((x + y) % 3 == 0 ? 128 : 255)});
    return p;
}

// withoutAlpha writes an RGB file (every pixel taken as opaque).
void Save(const Picture& p, const std::filesystem::path& file, bool withoutAlpha = false) {
    // RGBA32 means the byte order R, G, B, A on any machine, the same as in Rgba, so whole rows
    // can be copied as bytes.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    // SDL may pad its rows, so they start pitch bytes apart, which can be more than w * 4.
    for (int y = 0; y < p.h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, &p.pixels[std::size_t(y) * p.w],
                    p.w * 4);
    if (withoutAlpha) {
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(s);
        s = rgb;
        ASSERT_NE(s, nullptr);
    }
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << file;
    SDL_FreeSurface(s);
}

std::optional<Picture> Load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return std::nullopt;
    // A loaded picture need not have four bytes a pixel, which the copy below depends on. The
    // conversion gives alpha 255 to a file that has none.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return std::nullopt;
    Picture p{s->w, s->h, std::vector<Rgba>(std::size_t(s->w) * s->h)};
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&p.pixels[std::size_t(y) * p.w], static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                    p.w * 4);
    SDL_FreeSurface(s);
    return p;
}

struct SheetRect {
    std::string name;
    int x, y, w, h;
    double pivotX, pivotY;
};

// Keeps the order of the sheet, which a test checks. A missing field makes at() throw, which fails
// the test instead of passing as a zero.
std::vector<SheetRect> Rects(const nlohmann::json& sheet) {
    std::vector<SheetRect> rects;
    for (const auto& s : sheet.at("sprites"))
        rects.push_back({s.at("name"), s.at("x"), s.at("y"), s.at("w"), s.at("h"), s.at("pivot").at(0),
                         s.at("pivot").at(1)});
    return rects;
}

class AtlaspackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Save(red_, dir_ / "red.png");
        Save(blue_, dir_ / "blue.png");
    }
    tools_test::ToolResult Run(const std::vector<std::string>& args) {
        return tools_test::RunTool("atlaspack", args, dir_.Path());
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    testing_support::TempDir dir_;
    // Tests count on these sizes: the 7 rows of blue_ cannot fit in --max-size 6, compare names
    // "6x4", and pixel (5, 3) is the last one of red_.
    const Picture red_ = Pattern(6, 4, 40);
    const Picture blue_ = Pattern(3, 7, 220);
};

TEST_F(AtlaspackTest, PackWritesThePictureAndASheetOfNamedRectangles) {
    WriteAll(dir_ / "pivots.txt", "# the blue one hangs from its top\nblue 0.25 1\n");
    const auto result =
        Run({"pack", Path("out/atlas"), "--pivots", Path("pivots.txt"), Path("red.png"), Path("blue.png")});
    ASSERT_EQ(result.exit, 1) << "the output folder does not exist yet";
    std::filesystem::create_directory(dir_ / "out");
    ASSERT_EQ(
        Run({"pack", Path("out/atlas"), "--pivots", Path("pivots.txt"), Path("red.png"), Path("blue.png")})
            .exit,
        0);

    const std::string text = ReadAll(dir_ / "out/atlas.atlas.json");
    const auto sheet = nlohmann::json::parse(text);
    EXPECT_EQ(sheet.at("image"), "atlas.png");
    EXPECT_EQ(sheet.at("pixelsPerUnit"), 100);
    const auto atlas = Load(dir_ / "out/atlas.png");
    ASSERT_TRUE(atlas);

    const std::vector<SheetRect> rects = Rects(sheet);
    ASSERT_EQ(rects.size(), 2u);
    for (const SheetRect& r : rects) {
        SCOPED_TRACE(r.name);
        const Picture& source = r.name == "red" ? red_ : blue_;
        // Any name but "red" has been taken for blue above, so a stray name is caught here before
        // sizes are compared.
        ASSERT_TRUE(r.name == "red" || r.name == "blue");
        ASSERT_EQ(r.w, source.w);
        ASSERT_EQ(r.h, source.h);
        ASSERT_GE(r.x, 0);
        ASSERT_GE(r.y, 0);
        ASSERT_LE(r.x + r.w, atlas->w);
        ASSERT_LE(r.y + r.h, atlas->h);
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                ASSERT_EQ(atlas->At(r.x + x, r.y + y), source.At(x, y)) << x << "," << y;
        // The padding repeats the edge, so filtered drawing never pulls in a neighbour.
        EXPECT_EQ(atlas->At(r.x - 1, r.y - 1), source.At(0, 0));
        EXPECT_EQ(atlas->At(r.x + r.w, r.y + r.h - 1), source.At(r.w - 1, r.h - 1));
    }
    // Rectangles with their padding never overlap.
    const SheetRect& a = rects[0];
    const SheetRect& b = rects[1];
    // Two pixels of padding on either side make a gap of four, and being apart in one direction is
    // enough. If a starts at x = 2 and is 3 wide, a b to its right must start at 9 or later, as 2
    // + 3 + 2 <= 9 - 2.
    const bool apart = a.x + a.w + 2 <= b.x - 2 || b.x + b.w + 2 <= a.x - 2 || a.y + a.h + 2 <= b.y - 2 ||
                       b.y + b.h + 2 <= a.y - 2;
    EXPECT_TRUE(apart);
    // Pivots: the centre unless the list says otherwise; the sheet lists sprites by name.
    EXPECT_EQ(rects[0].name, "blue");
    EXPECT_DOUBLE_EQ(rects[0].pivotX, 0.25);
    EXPECT_DOUBLE_EQ(rects[0].pivotY, 1.0);
    EXPECT_DOUBLE_EQ(rects[1].pivotX, 0.5);
    EXPECT_DOUBLE_EQ(rects[1].pivotY, 0.5);
    EXPECT_TRUE(Contains(text, "{\"name\": \"red\", \"x\": ")) << text;
    EXPECT_TRUE(Contains(text, "\"pivot\": [0.5, 0.5]}")) << text;
}

TEST_F(AtlaspackTest, PackingDependsOnlyOnThePictures) {
    ASSERT_EQ(Run({"pack", Path("a"), "--ppu", "50", Path("red.png"), Path("blue.png")}).exit, 0);
    ASSERT_EQ(Run({"pack", Path("b"), "--ppu", "50", Path("blue.png"), Path("red.png")}).exit, 0);
    const auto a = nlohmann::json::parse(ReadAll(dir_ / "a.atlas.json"));
    // Left mutable because the image name, which follows the output name, is the one field allowed
    // to differ.
    auto b = nlohmann::json::parse(ReadAll(dir_ / "b.atlas.json"));
    EXPECT_EQ(a.at("pixelsPerUnit"), 50);
    EXPECT_EQ(b.at("image"), "b.png");
    b["image"] = "a.png";
    EXPECT_EQ(a, b);
    EXPECT_EQ(ReadAll(dir_ / "a.png"), ReadAll(dir_ / "b.png"));
}

TEST_F(AtlaspackTest, PackRefusesBadInputs) {
    std::filesystem::create_directory(dir_ / "other");
    // A sprite is named after its file without folder or extension, so this second picture clashes
    // with the first red.png.
    Save(blue_, dir_ / "other/red.png");
    WriteAll(dir_ / "unknown.txt", "red 0.5 0.5\ngreen 0.5 0.5\n");
    WriteAll(dir_ / "range.txt", "red 1.5 0.5\n");
    WriteAll(dir_ / "notpng.png", "hello");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {"two pictures with one name",
         {Path("red.png"), Path("other/red.png")},
         "two pictures named \"red\""},
        {"larger than the atlas",
         {"--max-size", "6", Path("red.png"), Path("blue.png")},
         "do not fit in 6x6"},
        {"pivot of a picture not packed",
         {"--pivots", Path("unknown.txt"), Path("red.png")},
         "unknown.txt:2"},
        {"pivot outside the sprite", {"--pivots", Path("range.txt"), Path("red.png")}, "range.txt:1"},
        {"missing picture", {Path("absent.png")}, "absent.png"},
        {"not a picture", {Path("notpng.png")}, "notpng.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"pack", Path("out")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto result = Run(args);
        EXPECT_EQ(result.exit, 1);
        EXPECT_TRUE(Contains(result.error, c.message)) << result.error;
        // The cases share one output name, so a sheet written by one of them would also fail those
        // after it.
        EXPECT_FALSE(std::filesystem::exists(dir_ / "out.atlas.json"));
    }
}

TEST_F(AtlaspackTest, UsageErrorsExitWith2) {
    // These are wrong by their arguments alone: no command or an unknown one, too few paths, or a
    // flag that is unknown, lacks its value or has a bad one. A bad picture or sheet exits with 1
    // instead.
    const std::vector<std::string> cases[] = {
        {},
        {"squash"},
        {"pack", Path("out")},
        {"pack", Path("out"), Path("red.png"), "--ppu"},
        {"pack", Path("out"), Path("red.png"), "--ppu", "0"},
        {"pack", Path("out"), Path("red.png"), "--trim", "1"},
        {"sheet", Path("out")},
        {"sheet", Path("out"), Path("s.png"), "--columns", "x"},
        {"compare", Path("red.png")},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const std::string& arg : args) line += arg + " ";
        SCOPED_TRACE(line);
        const auto result = Run(args);
        EXPECT_EQ(result.exit, 2);
        EXPECT_TRUE(Contains(result.error, "usage:")) << result.error;
    }
}

TEST_F(AtlaspackTest, CompareLooksAtDecodedPixels) {
    Picture clear = red_;
    for (auto& p : clear.pixels) p = {0, 0, 0, 0};
    Picture clearOther = clear;
    clearOther.pixels[5] = {255, 0, 0, 0};
    Picture changed = red_;
    // Index 3 * 6 + 5 = 23 is the last of the 24 pixels, at (5, 3), so a comparison that stops
    // early would miss it.
    changed.pixels[3 * 6 + 5] = {1, 2, 3, 255};
    Save(clear, dir_ / "clear.png");
    Save(clearOther, dir_ / "clear_other.png");
    Save(changed, dir_ / "changed.png");
    // The same opaque pixels stored as RGBA and as RGB: other bytes, one picture.
    Picture opaque = red_;
    // An RGB file holds no alpha, so the half transparent pixels are made opaque before both forms
    // are saved.
    for (auto& p : opaque.pixels) p[3] = 255;
    Save(opaque, dir_ / "rgba.png");
    Save(opaque, dir_ / "rgb.png", true);
    ASSERT_NE(ReadAll(dir_ / "rgba.png"), ReadAll(dir_ / "rgb.png"));

    EXPECT_EQ(Run({"compare", Path("rgba.png"), Path("rgb.png")}).exit, 0);
    EXPECT_EQ(Run({"compare", Path("clear.png"), Path("clear_other.png")}).exit, 0)
        << "invisible pixels match whatever colour they carry";
    const auto differ = Run({"compare", Path("red.png"), Path("changed.png")});
    EXPECT_EQ(differ.exit, 1);
    EXPECT_TRUE(Contains(differ.error, "differ in 1 pixels, the first at (5, 3)")) << differ.error;
    const auto size = Run({"compare", Path("red.png"), Path("blue.png")});
    EXPECT_EQ(size.exit, 1);
    EXPECT_TRUE(Contains(size.error, "6x4")) << size.error;
    EXPECT_EQ(Run({"compare", Path("red.png"), Path("absent.png")}).exit, 1);
}

TEST_F(AtlaspackTest, SheetDrawsEverySpriteOfAnAtlas) {
    ASSERT_EQ(Run({"pack", Path("atlas"), Path("red.png"), Path("blue.png")}).exit, 0);
    ASSERT_EQ(Run({"sheet", Path("atlas"), Path("sheet.png")}).exit, 0);
    const auto sheet = Load(dir_ / "sheet.png");
    ASSERT_TRUE(sheet);
    // The atlas can be given by its base name or by its sheet file, and --match takes part of a
    // sprite name.
    ASSERT_EQ(Run({"sheet", Path("atlas.atlas.json"), Path("one.png"), "--match", "blu"}).exit, 0);
    const auto one = Load(dir_ / "one.png");
    ASSERT_TRUE(one);
    // One cell per sprite side by side, each with its picture and name.
    EXPECT_EQ(sheet->w, 2 * one->w);
    EXPECT_EQ(sheet->h, one->h);
    std::set<Rgba> colours(one->pixels.begin(), one->pixels.end());
    EXPECT_GT(colours.size(), 20u) << "a sprite, a checkerboard and a label, not a blank cell";

    // This sheet points at the atlas.png packed above, so the rectangle at x = 500 is all that is
    // wrong.
    WriteAll(dir_ / "bad.atlas.json", R"({"image": "atlas.png", "pixelsPerUnit": 100, "sprites": [
        {"name": "far", "x": 500, "y": 0, "w": 4, "h": 4, "pivot": [0.5, 0.5]}]})");
    const auto outside = Run({"sheet", Path("bad"), Path("bad.png")});
    EXPECT_EQ(outside.exit, 1);
    EXPECT_TRUE(Contains(outside.error, "sprite \"far\" lies outside")) << outside.error;
    WriteAll(dir_ / "broken.atlas.json", R"({"image": "atlas.png", "sprites": []})");
    EXPECT_EQ(Run({"sheet", Path("broken"), Path("bad.png")}).exit, 1);
}

TEST_F(AtlaspackTest, SheetRefusesDamagedSheetsWithOneLine) {
    // A valid atlas.png has to exist, so that the sheet is the only thing to complain about.
    ASSERT_EQ(Run({"pack", Path("atlas"), Path("red.png"), Path("blue.png")}).exit, 0);
    struct Case {
        const char* name;
        const char* sprites;
        const char* error;
    };
    // A number must not be bent to fit: 1.9 would be cut to 1, and 4294967297, which is 2^32 + 1,
    // would become 1 in 32 bits. 1e999 is too large for a double, so the file fails as JSON rather
    // than at sprite 0. At x = 2147483647 the right edge, x + 4, is beyond int, so the bounds test
    // has to hold without that sum wrapping.
    const Case cases[] = {
        {"fraction", R"({"name": "a", "x": 1.9, "y": 0, "w": 4, "h": 4, "pivot": [0.5, 0.5]})",
         "sprite 0: needs a \"name\" and whole numbers"},
        {"beyond int", R"({"name": "a", "x": 0, "y": 0, "w": 4294967297, "h": 4, "pivot": [0.5, 0.5]})",
         "sprite 0: needs a \"name\" and whole numbers"},
        {"beyond double", R"({"name": "a", "x": 0, "y": 0, "w": 1e999, "h": 4, "pivot": [0.5, 0.5]})",
         "not a JSON object ("},
        {"corner at the int limit",
         R"({"name": "a", "x": 2147483647, "y": 0, "w": 4, "h": 4, "pivot": [0.5, 0.5]})",
         "sprite \"a\" lies outside"},
        {"pivot beyond double", R"({"name": "a", "x": 0, "y": 0, "w": 4, "h": 4, "pivot": [0.5, "x"]})",
         "sprite 0: pivot must be [x, y]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(
            dir_ / "damaged.atlas.json",
            std::string(R"({"image": "atlas.png", "pixelsPerUnit": 100, "sprites": [)") + c.sprites + "]}");
        const auto result = Run({"sheet", Path("damaged"), Path("damaged.png")});
        EXPECT_EQ(result.exit, 1);
        EXPECT_TRUE(Contains(result.error, c.error)) << result.error;
    }
}

}  // namespace
