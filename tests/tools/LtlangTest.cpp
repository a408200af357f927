/*
 * Runs the built ltlang tool as a separate process on files in a temporary directory and judges it
 * by exit code, error text and the files it leaves. Encrypted output is opened with the engine's
 * own Base64 and AES code, so encrypting is checked against that reader and not only against the
 * tool's decrypt command. The tests expect 0 for success, 1 for input that cannot be processed and
 * 2 for a wrong command line. The last test starts no tool: it opens the shipped language files
 * with the key compiled into the build.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "support/TestPaths.h"
#include "tools/ToolRun.h"

namespace {

using tools_test::Contains;
using tools_test::ReadAll;
using tools_test::WriteAll;

// Sixteen characters, the length of an AES-128 key. The usage test expects keys of five and
// fifteen characters to be refused, so a replacement must keep this length.
const std::string kKey = "0123456789abcdef";

// Chinese, Japanese and Korean texts, and a key that needs escaping in JSON.
const std::string kSource = R"({
  "LanguageType": "CN",
  "LanguageData": {
    "1": "先开台灯，再开门。",
    "2": "ヒントをもらう「答え」",
    "quote\"key": "제 12 찬 \\ done",
    "t1": "Tab\tand line\nbreak"
  }
}
)";

// A view of the string's bytes without a copy, so the string must outlive the span. A temporary,
// as in the call with a literal below, lasts just to the end of the full expression.
std::span<const unsigned char> Bytes(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// What the game does with a language file: Base64, then AES-128-ECB, then UTF-8 JSON.
std::optional<nlohmann::json> OpenLanguageFile(const std::string& text, const std::string& key) {
    const auto cipher = engine::Base64Decode(text);
    if (!cipher) return std::nullopt;
    const auto plain = engine::AesEcbDecrypt(Bytes(key), *cipher);
    if (!plain) return std::nullopt;
    // The last argument turns exceptions off: bytes that are no JSON give a discarded value, not
    // nullopt. Callers therefore check is_object() as well as the optional.
    return nlohmann::json::parse(plain->begin(), plain->end(), nullptr, false);
}

// GoogleTest builds a new fixture object for each test, so every test has its own dir_ with a
// fresh source and key file.
class LtlangTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteAll(dir_ / "CN.json", kSource);
        // The line break is not part of the key. The first test encrypts with this file and opens
        // the result with the bare kKey, which works only if the tool drops the break.
        WriteAll(dir_ / "key.txt", kKey + "\n");
    }
    // dir_ is also the scratch directory, so the captured streams land beside the test's own
    // files, and each run replaces those of the run before.
    tools_test::ToolResult Run(const std::vector<std::string>& args) {
        return tools_test::RunTool("ltlang", args, dir_.Path());
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    testing_support::TempDir dir_;
};

TEST_F(LtlangTest, EncryptsCjkTextTheWayTheGameReadsItAndDecryptsItBack) {
    ASSERT_EQ(Run({"encrypt", Path("CN.json"), Path("CN.txt"), "--key-file", Path("key.txt")}).exit, 0);
    const std::string text = ReadAll(dir_ / "CN.txt");
    // A final line break would be found here too, so the output must end with its last Base64
    // character.
    EXPECT_EQ(text.find_first_of("\r\n "), std::string::npos) << "one line of Base64, nothing else";

    const auto opened = OpenLanguageFile(text, kKey);
    // Has to be an ASSERT: the lines below dereference the optional and index into the object.
    ASSERT_TRUE(opened && opened->is_object());
    EXPECT_EQ((*opened)["LanguageType"], "CN");
    const std::map<std::string, std::string> expected = {{"1", "先开台灯，再开门。"},
                                                         {"2", "ヒントをもらう「答え」"},
                                                         {"quote\"key", "제 12 찬 \\ done"},
                                                         {"t1", "Tab\tand line\nbreak"}};
    // Comparing whole maps also catches an extra or a missing key, while the order of members in
    // the file plays no part.
    EXPECT_EQ((*opened)["LanguageData"].get<decltype(expected)>(), expected);

    ASSERT_EQ(Run({"decrypt", Path("CN.txt"), Path("back.json"), "--key", kKey}).exit, 0);
    // Being exact to the byte, this also fixes the two-space indent, the member order, the
    // unescaped CJK characters and the final line break. Any change to the layout of kSource has
    // to match what the tool prints.
    EXPECT_EQ(ReadAll(dir_ / "back.json"), kSource)
        << "decrypting a canonical source gives it back byte for byte";
}

TEST_F(LtlangTest, SameSourceAndKeyGiveTheSameFile) {
    // Sources with other member order, spacing or a byte-order mark make the same file: the
    // committed files then change only when a text does.
    WriteAll(
        dir_ / "other.json",
        "\xEF\xBB\xBF{\"LanguageData\":{\"t1\":\"Tab\\tand line\\nbreak\",\"quote\\\"key\":\"제 12 찬 \\\\ "
        "done\",\"2\":\"ヒントをもらう「答え」\",\"1\":\"先开台灯，再开门。\"},\"LanguageType\":\"CN\"}");
    ASSERT_EQ(Run({"encrypt", Path("CN.json"), Path("a.txt"), "--key", kKey}).exit, 0);
    ASSERT_EQ(Run({"encrypt", Path("other.json"), Path("b.txt"), "--key", kKey}).exit, 0);
    // Equal files also need encryption without a random part. ECB has no initialisation vector, so
    // equal plain text and key give equal bytes.
    EXPECT_EQ(ReadAll(dir_ / "a.txt"), ReadAll(dir_ / "b.txt"));
}

TEST_F(LtlangTest, AWrongKeyIsRefusedWithAClearErrorAndWritesNothing) {
    ASSERT_EQ(Run({"encrypt", Path("CN.json"), Path("CN.txt"), "--key", kKey}).exit, 0);
    // The other key has sixteen characters as well, so it gets past the length check and fails at
    // decrypting with exit 1. A shorter one would be a usage error with exit 2.
    const auto result = Run({"decrypt", Path("CN.txt"), Path("out.json"), "--key", "fedcba9876543210"});
    EXPECT_EQ(result.exit, 1);
    EXPECT_TRUE(Contains(result.error, "wrong key")) << result.error;
    EXPECT_TRUE(Contains(result.error, Path("CN.txt"))) << result.error;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out.json"));
}

TEST_F(LtlangTest, InputsThatAreNoLanguageFileFail) {
    WriteAll(dir_ / "array.json", "[1, 2]");
    WriteAll(dir_ / "broken.json", "{\"LanguageType\": \"EN\",");
    WriteAll(dir_ / "number.json", R"({"LanguageType": "EN", "LanguageData": {"t1": 3}})");
    WriteAll(dir_ / "notype.json", R"({"LanguageData": {}})");
    // 1e999 is well-formed JSON but beyond the range of a double, which ends near 1.8e308, so the
    // parser itself reports the error.
    WriteAll(dir_ / "huge.json", R"({"LanguageType": "EN", "LanguageData": {}, "n": 1e999})");
    WriteAll(dir_ / "extra.json", R"({"LanguageType": "EN", "LanguageData": {}, "Version": 2})");
    WriteAll(dir_ / "plain.txt", "not*base64");
    // Valid Base64 whose bytes are no AES block sequence.
    WriteAll(dir_ / "short.txt", engine::Base64Encode(Bytes("twelve bytes")));
    struct Case {
        const char* command;
        const char* input;
        const char* message;
    };
    // The messages are searched for as parts of the error output, so the tool may add a path or a
    // position around them. No test step creates absent.json.
    const Case cases[] = {
        {"encrypt", "array.json", "not a JSON object"},
        {"encrypt", "broken.json", "parse error"},
        {"encrypt", "number.json", "\"LanguageData\".\"t1\" must be a string"},
        {"encrypt", "notype.json", "\"LanguageType\" must be a string"},
        {"encrypt", "huge.json", "number overflow"},
        {"encrypt", "extra.json", "unknown member \"Version\""},
        {"encrypt", "absent.json", "cannot read input"},
        {"decrypt", "plain.txt", "not Base64"},
        {"decrypt", "short.txt", "does not decrypt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // The command line is valid in each case, so the failure comes from the input. All cases
        // share one output name, and the check below shows after each run that nothing was
        // written.
        const auto result = Run({c.command, Path(c.input), Path("out"), "--key", kKey});
        EXPECT_EQ(result.exit, 1);
        EXPECT_TRUE(Contains(result.error, c.message)) << result.error;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "out"));
    }
}

TEST_F(LtlangTest, UsageErrorsExitWith2) {
    const std::string in = Path("CN.json");
    const std::string out = Path("out");
    // Fifteen characters and a line break make a file of sixteen bytes. A tool that counted the
    // break as part of the key would accept it, so this row shows that the length is checked after
    // the break is removed.
    WriteAll(dir_ / "short.key", "fifteen chars!!\n");
    // Apart from the empty one, each row spoils one thing in an otherwise valid encrypt command,
    // so a wrong exit code points to one rule.
    const std::vector<std::string> cases[] = {
        {},
        {"scramble", in, out, "--key", kKey},
        {"encrypt", in, "--key", kKey},
        {"encrypt", in, out, "extra", "--key", kKey},
        {"encrypt", in, out},
        {"encrypt", in, out, "--key", kKey, "--key-file", Path("key.txt")},
        {"encrypt", in, out, "--key"},
        {"encrypt", in, out, "--key", kKey, "--base64"},
        {"encrypt", in, out, "--key", "short"},
        {"encrypt", in, out, "--key-file", Path("short.key")},
    };
    for (const auto& args : cases) {
        // The joined arguments name the failing row in the test's output.
        std::string line;
        for (const std::string& arg : args) line += arg + " ";
        SCOPED_TRACE(line);
        const auto result = Run(args);
        EXPECT_EQ(result.exit, 2);
        EXPECT_FALSE(result.error.empty());
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // Asking for help is no error, even with no command or files given.
    EXPECT_EQ(Run({"--help"}).exit, 0);
}

// The shipped files decrypt with the build's key, each is the language its name says, and
// all five carry the same keys, so no language shows "[NoDefine]" where another has a text.
TEST(ShippedLanguageFiles, DecryptWithTheBuildKeyAndShareTheirKeys) {
    // Each code serves as file name and as expected content: CN_HK opens CN_HK.txt, whose
    // "LanguageType" must be "CN_HK".
    const std::string codes[] = {"CN", "CN_HK", "JP", "KR", "EN"};
    std::optional<std::set<std::string>> firstKeys;
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        const auto file = testing_support::AssetsDir() / "LTLocalization" / (code + ".txt");
        const auto opened = OpenLanguageFile(ReadAll(file), build::kLanguageKey);
        ASSERT_TRUE(opened && opened->is_object()) << file;
        EXPECT_EQ((*opened)["LanguageType"], code);
        std::set<std::string> keys;
        for (const auto& [key, text] : (*opened)["LanguageData"].items()) {
            keys.insert(key);
            // A text that is present but empty fails too. A value that is no string makes get
            // throw, which GoogleTest reports as a failure.
            EXPECT_FALSE(text.get<std::string>().empty()) << key;
        }
        // Without this, five files with no texts at all would pass, since their key sets are
        // equal.
        EXPECT_FALSE(keys.empty());
        // The first language, CN, becomes the reference and is compared with itself. A key missing
        // from CN alone is therefore reported under the other four.
        if (!firstKeys) firstKeys = keys;
        EXPECT_EQ(keys, *firstKeys);
    }
}

}  // namespace
