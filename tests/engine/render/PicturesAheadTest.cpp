// Pictures decoded ahead of their first draw: the decode really happens in the background (the
// file can be gone by the time the pixels are taken), a take before it finishes waits for it,
// and what nobody takes can be dropped.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <SDL.h>

#include "TestPictures.h"
#include "engine/render/PicturesAhead.h"
#include "support/TestPaths.h"

namespace render_test {
namespace {

// PicturesAhead is used through static calls, so the list of started files outlives a case. Each
// case therefore gets its own temporary folder with a fresh Test.png, and TearDown empties the
// list again.
class PicturesAheadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteTestAtlas(dir.Path());
        picture = dir.Path() / "Sprites" / "Test.png";
    }
    void TearDown() override {
        // Nothing started by one case may leak into the next.
        const std::vector<std::filesystem::path> left = engine::PicturesAhead::Started();
        // The list is copied into `left` first, so Drop is not handed the very list it takes
        // entries from.
        engine::PicturesAhead::Drop(left);
    }
    // Polls Finished() with a sleep of 1 ms between tries, so the caller goes on once it has
    // returned true.
    static void WaitUntilFinished() {
        while (!engine::PicturesAhead::Finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The pitch counts bytes, so dividing it by 4 gives the row length in 32-bit pixels. With a
    // pitch of 256, (63, 31) is index 31 * 64 + 63 = 2047. This suits surfaces of 4 bytes per
    // pixel, and the coordinates are not checked.
    static Uint32 PixelAt(const SDL_Surface& surface, int x, int y) {
        return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x];
    }

    testing_support::TempDir dir;
    std::filesystem::path picture;
};

TEST_F(PicturesAheadTest, DecodedInTheBackground_TakenOnceWithItsPixels) {
    engine::PicturesAhead::Start({picture});
    // The file must be listed from Start until it is taken, whether or not its decode has ended by
    // now.
    EXPECT_EQ(engine::PicturesAhead::Started(), std::vector<std::filesystem::path>{picture});
    WaitUntilFinished();
    // Decoded already: the file is no longer needed.
    std::filesystem::remove(picture);
    // The result has two levels: an empty optional means that nothing is held for the file, while
    // null pixels mean that the decode failed and `error` says why.
    std::optional<engine::DecodeJob> taken = engine::PicturesAhead::Take(picture);
    ASSERT_TRUE(taken.has_value());
    ASSERT_NE(taken->pixels, nullptr) << taken->error;
    EXPECT_EQ(taken->pixels->w, 64);
    EXPECT_EQ(taken->pixels->h, 32);
    // The constants below are raw ARGB values, 0xffff0000 being full alpha and full red, so they
    // mean something only in this format.
    EXPECT_EQ(taken->pixels->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(PixelAt(*taken->pixels, 0, 0), 0xffff0000u) << "left half red";
    EXPECT_EQ(PixelAt(*taken->pixels, 63, 31), 0xff0000ffu) << "right half blue";
    EXPECT_TRUE(engine::PicturesAhead::Started().empty());
    EXPECT_FALSE(engine::PicturesAhead::Take(picture).has_value()) << "taken only once";
}

TEST_F(PicturesAheadTest, TakeBeforeTheDecodeFinishes_WaitsForIt) {
    // Many copies make a decode long enough to be taken while it runs.
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < 64; ++i) {
        files.push_back(dir.Path() / ("copy" + std::to_string(i) + ".png"));
        std::filesystem::copy_file(picture, files.back());
    }
    engine::PicturesAhead::Start(files);
    // There is no WaitUntilFinished here: Take itself has to block until the file asked for is
    // decoded.
    for (const std::filesystem::path& file : files) {
        std::optional<engine::DecodeJob> taken = engine::PicturesAhead::Take(file);
        ASSERT_TRUE(taken.has_value()) << file;
        ASSERT_NE(taken->pixels, nullptr) << taken->error;
        EXPECT_EQ(taken->pixels->w, 64);
    }
    // Each file has been waited for and taken, so no work can be left.
    EXPECT_TRUE(engine::PicturesAhead::Finished());
}

TEST_F(PicturesAheadTest, BadOrMissingFile_TakenWithTheReason) {
    const std::filesystem::path bad = dir.Path() / "bad.png";
    std::ofstream(bad) << "not a picture";
    const std::filesystem::path missing = dir.Path() / "missing.png";
    engine::PicturesAhead::Start({bad, missing});
    for (const std::filesystem::path& file : {bad, missing}) {
        // A failed decode is still a result to be taken: the optional is filled, the pixels are
        // null and the error names the file.
        std::optional<engine::DecodeJob> taken = engine::PicturesAhead::Take(file);
        ASSERT_TRUE(taken.has_value()) << file;
        EXPECT_EQ(taken->pixels, nullptr);
        EXPECT_NE(taken->error.find(file.filename().string()), std::string::npos) << taken->error;
    }
}

TEST_F(PicturesAheadTest, StartedTwice_DecodedOnce_DroppedOnesAreGone) {
    const std::filesystem::path other = dir.Path() / "other.png";
    std::filesystem::copy_file(picture, other);
    // Repeats are dropped both within one call and across calls, and the order of first mention
    // stays: {picture, picture} and then {picture, other} leave picture, other.
    engine::PicturesAhead::Start({picture, picture});
    engine::PicturesAhead::Start({picture, other});
    EXPECT_EQ(engine::PicturesAhead::Started(), (std::vector<std::filesystem::path>{picture, other}));

    const std::vector<std::filesystem::path> dropped{picture};
    engine::PicturesAhead::Drop(dropped);
    EXPECT_EQ(engine::PicturesAhead::Started(), std::vector<std::filesystem::path>{other});
    // A dropped file counts as not started, so Take returns empty although the picture is still on
    // disk.
    EXPECT_FALSE(engine::PicturesAhead::Take(picture).has_value());
    EXPECT_TRUE(engine::PicturesAhead::Take(other).has_value());
}

}  // namespace
}  // namespace render_test
