/*
 * Checks file reading, whole-file writing, crash recovery and moving files aside, using real files
 * in a temporary directory. Each test writes through Files, then looks at the result twice:
 * through the reading calls, and through the sorted directory listing, which reveals stray
 * temporaries. Failures come back as an empty optional, false or zero, so the captured log is what
 * separates a quiet miss from a reported error. The crash tests arm a simulated crash just before
 * the write it should hit.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"

namespace {

using engine::Files;
using Bytes = std::vector<unsigned char>;

const std::string kBom = "\xEF\xBB\xBF";

std::vector<std::string> Names(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no guaranteed order, so the names are sorted to let tests compare
    // whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

std::string RawContent(const std::filesystem::path& path) {
    // Goes through ReadBytes because ReadText would hide a leading byte order mark. The
    // placeholder keeps a missing file distinct from an empty one in a failed comparison.
    auto bytes = Files::ReadBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<missing>";
}

class FilesTest : public ::testing::Test {
  protected:
    // gtest builds a new fixture object for each test, so neither files nor log lines carry over
    // from one test to the next.
    testing_support::TempDir dir;
    engine::LogCapture log;
};

TEST_F(FilesTest, TextRoundTripsWithAndWithoutByteOrderMark) {
    const struct {
        const char* text;
        bool withBom;
    } cases[] = {{"[{\"Id\":1,\"UnLock\":true}]", true},
                 {"[{\"Id\":1,\"UnLock\":true}]", false},
                 {"要存储的物品ID不存在", true},
                 {"", true},
                 {"", false}};
    // The cases share one path, so each write also has to replace the content of the case before
    // it.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.withBom ? " with mark" : " without mark"));
        const auto path = dir / "Level.json";
        ASSERT_TRUE(Files::WriteText(path, c.text, c.withBom));
        EXPECT_EQ(RawContent(path), (c.withBom ? kBom : "") + c.text);
        // For the empty text this demands an optional holding "", with or without a mark; an empty
        // optional would compare unequal.
        EXPECT_EQ(Files::ReadText(path), c.text);
    }
}

TEST_F(FilesTest, ReadTextStripsOnlyOneLeadingMarkAndReadBytesNothing) {
    // Ten bytes: mark, mark, "a", mark. ReadText drops the first three and returns the other
    // seven, so a second mark and a trailing one count as content.
    const std::string raw = kBom + kBom + "a" + kBom;
    const Bytes bytes(raw.begin(), raw.end());
    ASSERT_TRUE(Files::WriteBytes(dir / "x.txt", bytes));
    EXPECT_EQ(Files::ReadText(dir / "x.txt"), kBom + "a" + kBom);
    EXPECT_EQ(Files::ReadBytes(dir / "x.txt"), bytes);
}

TEST_F(FilesTest, BytesRoundTripEveryValue) {
    // 300 is more than 256, so the values run from 0 to 255 and then from 0 to 43. Zero bytes and
    // line ends must pass through unchanged.
    Bytes bytes(300);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i);
    ASSERT_TRUE(Files::WriteBytes(dir / "QBADSCfg.bytes", bytes));
    EXPECT_EQ(Files::ReadBytes(dir / "QBADSCfg.bytes"), bytes);
}

TEST_F(FilesTest, ShorterWriteLeavesNoTailOfTheOldContent) {
    ASSERT_TRUE(Files::WriteText(dir / "Card.json", std::string(5000, 'x')));
    ASSERT_TRUE(Files::WriteText(dir / "Card.json", "[]"));
    EXPECT_EQ(Files::ReadText(dir / "Card.json"), "[]");
    // The listing also proves that a successful write leaves no temporary beside the target.
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"Card.json"});
}

TEST_F(FilesTest, MissingFileReadsEmptyQuietlyButADirectoryIsAnError) {
    EXPECT_FALSE(Files::ReadText(dir / "none.json"));
    EXPECT_FALSE(Files::ReadBytes(dir / "none.bytes"));
    // Must come before the directory case below, which does write to the log.
    EXPECT_TRUE(log.Lines().empty());

    std::filesystem::create_directory(dir / "folder.json");
    EXPECT_FALSE(Files::ReadText(dir / "folder.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "folder.json"));
}

TEST_F(FilesTest, ExistsOnlyForRegularFiles) {
    ASSERT_TRUE(Files::WriteText(dir / "a.json", "{}"));
    std::filesystem::create_directory(dir / "b.json");
    EXPECT_TRUE(Files::Exists(dir / "a.json"));
    EXPECT_FALSE(Files::Exists(dir / "b.json"));
    EXPECT_FALSE(Files::Exists(dir / "c.json"));
}

TEST_F(FilesTest, CrashMidWriteKeepsTheOldContentUnderTheName) {
    const std::string oldText = "[{\"Id\":1,\"UnLock\":true}]";
    const std::string newText = "[{\"Id\":1,\"UnLock\":true},{\"Id\":2,\"UnLock\":true}]";
    // The crash points run from nothing written, through the middle of the 3-byte mark (2) and of
    // the text (10), to the complete output: 47 bytes of text plus 3 of mark. Even a complete
    // output must not replace the old file if the write dies before it is finished.
    for (std::size_t crashAt : {std::size_t{0}, std::size_t{2}, std::size_t{10}, newText.size() + 3}) {
        SCOPED_TRACE(crashAt);
        // A fresh directory for each crash point keeps the leftovers of one round out of the
        // listing of the next.
        testing_support::TempDir crashDir;
        const auto path = crashDir / "Level.json";
        ASSERT_TRUE(Files::WriteText(path, oldText, true));

        // Armed after the first write, because the simulated crash hits whichever write comes
        // next. It is used up by that write, so the last one in the loop succeeds without a reset.
        Files::SimulateCrashInNextWrite(crashAt);
        EXPECT_FALSE(Files::WriteText(path, newText, true));

        // Whatever the dead write left behind sits under another, hidden name.
        EXPECT_EQ(Files::ReadText(path), oldText);
        // The loop accepts a crash that left nothing behind; it restricts only the names of what
        // is there.
        for (const std::string& name : Names(crashDir.Path())) {
            if (name == "Level.json") continue;
            EXPECT_TRUE(name.starts_with(".Level.json.tmp")) << name;
        }

        // The next run writes normally over the survivor.
        ASSERT_TRUE(Files::WriteText(path, newText, true));
        EXPECT_EQ(Files::ReadText(path), newText);
    }
}

TEST_F(FilesTest, FailedWriteLogsRemovesItsTemporaryAndKeepsTheTarget) {
    // A directory in the way makes the final rename fail after the data was written.
    std::filesystem::create_directory(dir / "Level.json");
    // Gives the blocking directory some content, so the test can also show that the failed write
    // did not touch what was inside.
    ASSERT_TRUE(Files::WriteText(dir / "Level.json" / "keep.txt", "inside"));
    EXPECT_FALSE(Files::WriteText(dir / "Level.json", "[]"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level.json"));
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"Level.json"});
    EXPECT_EQ(Files::ReadText(dir / "Level.json" / "keep.txt"), "inside");

    log.Clear();
    // WriteText does not create parent directories: a missing one is a logged failure.
    EXPECT_FALSE(Files::WriteText(dir / "missing" / "Card.json", "[]"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Card.json"));
}

// A removable name has a leading dot, the target's name, ".tmp-", a process id, a dash and a
// number. The file goes if that process is gone or is this very one. The last four cases each
// break the pattern in one place: no dot, no number, a letter before the id, or one part too many.
TEST_F(FilesTest, StartUpRemovesTheTemporariesOfWritesThatDiedAndNothingElse) {
    const std::string self = std::to_string(::getpid());
    // No process has an id this large; the parent of the test runs on.
    const std::string gone = "999999999";
    const std::string running = std::to_string(::getppid());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {".Level.json.tmp-" + gone + "-0", true},
        {".settings.json.tmp-" + gone + "-17", true},
        // Left by an earlier run that had this id: this run has written nothing yet.
        {".Card.json.tmp-" + self + "-3", true},
        // Another instance of the game is writing it right now.
        {".TextTip.json.tmp-" + running + "-1", false},
        {"Level.json", false},
        {"Level.json.bad", false},
        {"notes.tmp-" + gone + "-1", false},
        {".Level.json.tmp-" + gone, false},
        {".Level.json.tmp-x" + gone + "-1", false},
        {".Level.json.tmp-" + gone + "-1-2", false},
    };
    for (const auto& c : cases) ASSERT_TRUE(Files::WriteText(dir / c.name, "[]"));
    // The name fits the pattern and its process is gone, but it belongs to a directory, which must
    // be left alone and not counted.
    std::filesystem::create_directory(dir / (".Folder.tmp-" + gone + "-2"));

    // The result is the number of files removed, here the three cases marked true.
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir.Path()), 3);
    for (const auto& c : cases) EXPECT_EQ(Files::Exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(dir / (".Folder.tmp-" + gone + "-2")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, ".Level.json.tmp-" + gone + "-0"));
}

TEST_F(FilesTest, TheTemporaryOfACrashedWriteIsRemovedAtTheNextStart) {
    ASSERT_TRUE(Files::WriteText(dir / "Level.json", "[1]", true));
    Files::SimulateCrashInNextWrite(2);
    EXPECT_FALSE(Files::WriteText(dir / "Level.json", "[1,2]", true));
    // The target and one temporary. That temporary was made by this process, so the cleanup below
    // depends on the rule that files with the caller's own id are stale, which is why cleanup
    // belongs before the first write of a run.
    ASSERT_EQ(Names(dir.Path()).size(), 2u);

    EXPECT_EQ(Files::RemoveStaleTemporaries(dir.Path()), 1);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"Level.json"});
    EXPECT_EQ(Files::ReadText(dir / "Level.json"), "[1]");
}

TEST_F(FilesTest, NoDirectoryToCleanIsAWarningNotAFailure) {
    // A missing directory gives a count of zero and a warning, so a caller can go on without
    // special handling.
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir / "missing"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "missing"));
}

TEST_F(FilesTest, MoveAsideNeverOverwritesAnEarlierCopy) {
    const auto path = dir / "Level.json";
    // The first copy takes the plain suffix; later ones add a counter starting at 1 until a free
    // name is found.
    const std::vector<std::string> expected = {"Level.json.bad", "Level.json.bad.1", "Level.json.bad.2"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(Files::WriteText(path, "damaged " + std::to_string(i)));
        const auto aside = Files::MoveAside(path);
        ASSERT_TRUE(aside);
        EXPECT_EQ(aside->filename().string(), expected[i]);
        EXPECT_FALSE(Files::Exists(path));
    }
    // Checked after all the moves, so a later move that overwrote an earlier copy would show up as
    // the wrong number in the text.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Files::ReadText(dir / expected[i]), "damaged " + std::to_string(i));
}

TEST_F(FilesTest, MoveAsideOfAMissingFileFailsWithAnError) {
    // The second argument replaces the default suffix ".bad".
    EXPECT_FALSE(Files::MoveAside(dir / "settings.json", ".broken"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "settings.json"));
    EXPECT_TRUE(Names(dir.Path()).empty());
}

}  // namespace
