/*
 * Drives the static SettingsStore against files in a temporary directory. Values go in through the
 * setters, reach settings.json by Save or EndOfFrame, and are read again after the store is
 * reopened. Because the store is shared by the whole process, the fixture opens it before each
 * test and closes it afterwards. The failure tests damage, replace or remove what is on disk, then
 * look at the log, at the copy kept as settings.json.bad and at the values that remain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/settings/SettingsStore.h"
#include "support/TestPaths.h"

namespace {

using engine::Files;
using engine::LogLevel;
using engine::SettingsStore;

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { SettingsStore::Open(dir.Path()); }
    // Runs before the members are destroyed, so the store is closed while its directory still
    // exists.
    void TearDown() override { SettingsStore::Close(); }

    // Close drops the values held in memory, so whatever is read afterwards must have come from
    // the file.
    void Reopen() {
        SettingsStore::Close();
        SettingsStore::Open(dir.Path());
    }
    std::filesystem::path File() const { return dir / "settings.json"; }

    testing_support::TempDir dir;
    engine::LogCapture log;
};

TEST_F(SettingsStoreTest, ValuesOfEachKindSurviveReopening) {
    SettingsStore::SetFloat("_Volume", 1.0f);
    SettingsStore::SetFloat("_BGVolume", 0.4f);
    SettingsStore::SetInt("_IsBgMusicOn", 1);
    // The lowest int checks the negative end of the range.
    SettingsStore::SetInt("Min", std::numeric_limits<int>::min());
    SettingsStore::SetString("UserUUID", "0f8fad5b-d9cb-469f-a165-70867728950e");
    // The key is not ASCII, and the value holds quotes and a line break, which JSON has to escape.
    SettingsStore::SetString("名字", "没找到Block \"Start\"\n第二行");
    ASSERT_TRUE(SettingsStore::Save());

    Reopen();
    // The default of -1 differs from the stored values, so a lost key cannot pass unnoticed.
    EXPECT_EQ(SettingsStore::GetFloat("_Volume", -1), 1.0f);
    EXPECT_EQ(SettingsStore::GetFloat("_BGVolume", -1), 0.4f);
    EXPECT_EQ(SettingsStore::GetInt("_IsBgMusicOn", -1), 1);
    EXPECT_EQ(SettingsStore::GetInt("Min"), std::numeric_limits<int>::min());
    EXPECT_EQ(SettingsStore::GetString("UserUUID"), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(SettingsStore::GetString("名字"), "没找到Block \"Start\"\n第二行");
    EXPECT_TRUE(log.Lines().empty());
    // Readable by people: shortest float forms.
    EXPECT_NE(Files::ReadText(File())->find("\"_BGVolume\": 0.4,"), std::string::npos);
}

TEST_F(SettingsStoreTest, KindsAreDistinctAndReadingAnotherKindGivesTheDefault) {
    SettingsStore::SetInt("i", 1);
    SettingsStore::SetFloat("f", 1.0f);
    SettingsStore::SetString("s", "1");
    // The first pass reads from memory, then saves and reopens, so the second reads from the file.
    // There the int 1, the float 1.0 and the string "1" must still be told apart.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopening");
        EXPECT_EQ(SettingsStore::GetInt("i", 7), 1);
        EXPECT_EQ(SettingsStore::GetFloat("i", 7.5f), 7.5f);
        EXPECT_EQ(SettingsStore::GetString("i", "d"), "d");
        EXPECT_EQ(SettingsStore::GetInt("f", 7), 7);
        EXPECT_EQ(SettingsStore::GetFloat("f", 7.5f), 1.0f);
        EXPECT_EQ(SettingsStore::GetInt("s", 7), 7);
        EXPECT_EQ(SettingsStore::GetString("s", "d"), "1");
        for (const char* key : {"i", "f", "s"}) EXPECT_TRUE(SettingsStore::HasKey(key)) << key;
        EXPECT_FALSE(SettingsStore::HasKey("missing"));
        EXPECT_EQ(SettingsStore::GetInt("missing", 3), 3);
        ASSERT_TRUE(SettingsStore::Save());
        Reopen();
    }

    // Setting another kind replaces the value.
    SettingsStore::SetString("i", "text");
    // A key has one kind at a time: once it holds a string, reading it as an int gives the
    // default.
    EXPECT_EQ(SettingsStore::GetInt("i", 7), 7);
    EXPECT_EQ(SettingsStore::GetString("i"), "text");
}

TEST_F(SettingsStoreTest, DeletionsAreWrittenAtTheEndOfTheFrame) {
    SettingsStore::SetInt("a", 1);
    SettingsStore::SetInt("b", 2);
    SettingsStore::SetInt("c", 3);
    // Puts all three keys in the file first, so that deleting "b" has to change a file that
    // already contains it.
    SettingsStore::EndOfFrame();
    SettingsStore::DeleteKey("b");
    SettingsStore::EndOfFrame();
    Reopen();
    EXPECT_TRUE(SettingsStore::HasKey("a"));
    EXPECT_FALSE(SettingsStore::HasKey("b"));
    EXPECT_EQ(SettingsStore::GetInt("c"), 3);

    SettingsStore::DeleteAll();
    // The deletion shows in memory at once; the file follows at the end of the frame.
    EXPECT_FALSE(SettingsStore::HasKey("a"));
    SettingsStore::EndOfFrame();
    Reopen();
    EXPECT_FALSE(SettingsStore::HasKey("a"));
    EXPECT_FALSE(SettingsStore::HasKey("c"));
}

TEST_F(SettingsStoreTest, EndOfFrameWritesOnlyWhenSomethingChanged) {
    SettingsStore::SetInt("_FirstEnterLevel", 0);
    SettingsStore::EndOfFrame();
    ASSERT_TRUE(Files::Exists(File()));

    // A marker in the file shows whether a frame rewrote it.
    const std::string marker = "{\"marker\": 1}";
    // The store is not told about this write. If a later frame writes the file, the marker is
    // gone.
    ASSERT_TRUE(Files::WriteText(File(), marker));
    SettingsStore::EndOfFrame();
    SettingsStore::SetInt("_FirstEnterLevel", 0);  // same value: no change
    SettingsStore::DeleteKey("missing");           // nothing to delete: no change
    SettingsStore::EndOfFrame();
    EXPECT_EQ(Files::ReadText(File()), marker);

    SettingsStore::SetInt("_FirstEnterLevel", 1);
    SettingsStore::EndOfFrame();
    EXPECT_NE(Files::ReadText(File()), marker);
    // Written without Save, as a crash right after the frame would find it.
    SettingsStore::Open(dir.Path());
    EXPECT_EQ(SettingsStore::GetInt("_FirstEnterLevel"), 1);
    // A write replaces the file with what the store holds in memory; it does not merge in what is
    // on disk.
    EXPECT_FALSE(SettingsStore::HasKey("marker"));
}

TEST_F(SettingsStoreTest, DamagedFileIsLoggedMovedAsideAndTheStoreStartsEmpty) {
    // Code that recursed once per level could run out of stack on 200000 nested arrays, both when
    // reading the value and when quoting it in the message.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // The numeric cases each pass a different limit: 3000000000 is above the int maximum of
    // 2147483647, 1e40 is above the float maximum of about 3.4e38, 1e999 is above what a double
    // can hold, and 18446744073709551615 fits 64 unsigned bits but not signed ones.
    const struct {
        const char* name;
        std::string content;
        const char* reason;
    } cases[] = {
        {"truncated", "{\"_Volume\": 1.0, \"_BGVo", "parse error"},
        {"empty", "", "parse error"},
        {"array", "[1, 2]", "not a JSON object"},
        {"bool", "{\"_Volume\": 0.5, \"_IsBgMusicOn\": true}", "\"_IsBgMusicOn\""},
        {"null", "{\"UserUUID\": null}", "\"UserUUID\""},
        {"nested", "{\"a\": {\"b\": 1}}", "\"a\""},
        {"too big", "{\"_FirstEnterLevel\": 3000000000}", "\"_FirstEnterLevel\""},
        {"float overflow", "{\"_Volume\": 1e40}", "1e40"},
        {"beyond double", "{\"_Volume\": 1e999}", "1e999"},
        {"beyond 64 bits unsigned", "{\"_Volume\": 18446744073709551615}",
         "\"_Volume\": integer out of range"},
        {"nested very deep", "{\"_Volume\": " + deep + "}",
         "\"_Volume\": not an int, float or string ([[[[...]]]])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, so a .bad file from the previous one cannot satisfy the
        // checks.
        testing_support::TempDir damaged;
        ASSERT_TRUE(Files::WriteText(damaged / "settings.json", c.content));
        log.Clear();

        SettingsStore::Open(damaged.Path());
        EXPECT_TRUE(log.Contains(LogLevel::Error, (damaged / "settings.json").string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
        // One bad entry rejects the whole file: the "bool" case has a valid _Volume of 0.5, and it
        // is dropped too.
        EXPECT_FALSE(SettingsStore::HasKey("_Volume"));
        EXPECT_EQ(Files::ReadText(damaged / "settings.json.bad"), c.content);

        // The fresh store is saved beside the kept copy.
        SettingsStore::SetInt("_IsBgMusicOn", 1);
        ASSERT_TRUE(SettingsStore::Save());
        EXPECT_EQ(Files::ReadText(damaged / "settings.json.bad"), c.content);
        // Closes the store before the case's directory goes out of scope. TearDown then closes it
        // a second time, which has to be harmless.
        SettingsStore::Close();
    }
}

TEST_F(SettingsStoreTest, UnreadableFileIsMovedAsideToo) {
    SettingsStore::Close();
    // A directory in the file's place exists but cannot be read as text.
    std::filesystem::create_directory(File());
    SettingsStore::Open(dir.Path());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "settings.json.bad"));
    SettingsStore::SetString("k", "v");
    // Can succeed only because the directory was moved out of the way and the name is free again.
    EXPECT_TRUE(SettingsStore::Save());
    Reopen();
    EXPECT_EQ(SettingsStore::GetString("k"), "v");
}

TEST_F(SettingsStoreTest, NonFiniteFloatsAreRefusedSoTheFileStaysLoadable) {
    SettingsStore::SetFloat("_Volume", 0.5f);
    // JSON has no way to write NaN or infinity as a number.
    for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
        log.Clear();
        SettingsStore::SetFloat("_Volume", bad);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "_Volume"));
    }
    ASSERT_TRUE(SettingsStore::Save());
    log.Clear();
    Reopen();
    // The refused calls left the earlier value in place.
    EXPECT_EQ(SettingsStore::GetFloat("_Volume"), 0.5f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsStoreTest, FailedWriteIsRetriedAfterTheNextChangeNotEveryFrame) {
    // With its directory gone, the store cannot write the file.
    std::filesystem::remove_all(dir.Path());
    SettingsStore::SetInt("a", 1);
    SettingsStore::EndOfFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "settings.json"));
    // Counted after the first failure; the two frames that follow must not add a line.
    const std::size_t lines = log.Lines().size();
    SettingsStore::EndOfFrame();
    SettingsStore::EndOfFrame();
    EXPECT_EQ(log.Lines().size(), lines);

    std::filesystem::create_directories(dir.Path());
    // A new change triggers the next attempt, which writes the whole store, so "a" from the failed
    // frame arrives together with "b".
    SettingsStore::SetInt("b", 2);
    SettingsStore::EndOfFrame();
    SettingsStore::Open(dir.Path());
    EXPECT_EQ(SettingsStore::GetInt("a"), 1);
    EXPECT_EQ(SettingsStore::GetInt("b"), 2);
}

TEST_F(SettingsStoreTest, OpenCreatesTheDataDirectory) {
    SettingsStore::Close();
    // Neither of the two levels exists yet.
    const auto nested = dir / "deeper" / "data";
    SettingsStore::Open(nested);
    SettingsStore::SetInt("AcceptUserAgreement", 1);
    ASSERT_TRUE(SettingsStore::Save());
    EXPECT_TRUE(Files::Exists(nested / "settings.json"));
}

TEST(SettingsStoreClosed, KeepsValuesInMemoryAndRefusesToSave) {
    engine::LogCapture log;
    // The store is static and may have been used before, so the test first puts it into the closed
    // state.
    SettingsStore::Close();
    SettingsStore::SetInt("k", 5);
    EXPECT_EQ(SettingsStore::GetInt("k"), 5);
    // A closed store has nowhere to write, and a frame passes over that silently; only an explicit
    // Save reports it.
    SettingsStore::EndOfFrame();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(SettingsStore::Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not open"));
    // Also keeps "k" from leaking into tests that run later in the same process.
    SettingsStore::Close();
    EXPECT_FALSE(SettingsStore::HasKey("k"));
}

}  // namespace
