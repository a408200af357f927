/*
 * Runs the built qbcrypt tool through the shell and compares what it writes with the results of
 * Quenby::QBEncrypt called directly, both as raw bytes and as Base64 text. The fixture prepares a
 * plain file and a key file, Run turns a list of arguments into one shell command, and the tests
 * look at the exit code, the error text and the output file. Exit code 1 stands for files or keys
 * that do not work and 2 for a wrong command line.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/cipher/QBEncrypt.h"
#include "support/TestPaths.h"

namespace {

using Bytes = std::vector<unsigned char>;

const std::string kKey = "fixture-key-0016";
// Has multi-byte UTF-8 characters and a final line break, so the round trips show that the content
// is neither recoded nor trimmed.
const std::string kPlain = "{\"ads\": \"横幅\"}\n";

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces an existing file. A failed write is not reported here and shows only in what the test
// does next.
void WriteAll(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// Makes one shell word of any argument. Inside single quotes only the quote itself is special, so
// it closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An empty
// argument becomes '', which lets the empty key in the usage test reach the tool as an argument.
std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class QbcryptTest : public ::testing::Test {
  protected:
    struct Result {
        int exit = -1;
        std::string error;
    };

    // Runs the tool to its end before returning, so the files it wrote can be read straight away.
    Result Run(const std::vector<std::string>& args) {
        std::string command = Quote((testing_support::BinDir() / "qbcrypt").string());
        for (const std::string& arg : args) {
            command += ' ';
            command += Quote(arg);
        }
        const std::filesystem::path errors = dir_ / "stderr.txt";
        // The shell empties stderr.txt at each run, so the error text comes from this run alone.
        // Standard output is dropped.
        command += " >/dev/null 2>" + Quote(errors.string());
        const int status = std::system(command.c_str());
        Result result;
        // std::system returns a wait status, not the exit code itself. If the process it waited
        // for did not exit normally, the result is -1, which no test expects.
        result.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.error = ReadAll(errors);
        return result;
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    void SetUp() override {
        // A fatal failure in SetUp skips the test body. Otherwise a missing tool would show up as
        // the shell's exit code 127 in test after test.
        ASSERT_TRUE(std::filesystem::exists(testing_support::BinDir() / "qbcrypt"))
            << "qbcrypt is not built in " << testing_support::BinDir();
        WriteAll(dir_ / "plain.json", kPlain);
        // The way editors save it: with a final line break that is not part of the key.
        WriteAll(dir_ / "key.txt", kKey + "\n");
    }

    testing_support::TempDir dir_;
};

TEST_F(QbcryptTest, EncryptsWithTheFrameworkCipherAndDecryptsBack) {
    // The key comes from the file here and from the command line for decrypting, so both ways must
    // give the same key, the file's final line break left out.
    ASSERT_EQ(Run({"encrypt", Path("plain.json"), Path("cfg.bytes"), "--key-file", Path("key.txt")}).exit, 0);
    const std::string cipher = ReadAll(dir_ / "cfg.bytes");
    const Bytes expected = Quenby::QBEncrypt::Encrypt(kPlain, kKey);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.end()), expected);

    ASSERT_EQ(Run({"decrypt", Path("cfg.bytes"), Path("back.json"), "--key", kKey}).exit, 0);
    EXPECT_EQ(ReadAll(dir_ / "back.json"), kPlain);
}

TEST_F(QbcryptTest, Base64TextBothWays) {
    // The option stands before the file names here and after them in the decrypt call below, so
    // its position must not matter.
    ASSERT_EQ(Run({"encrypt", "--base64", Path("plain.json"), Path("cfg.txt"), "--key", kKey}).exit, 0);
    // The whole file is compared, so the tool may not add a line break after the text.
    EXPECT_EQ(ReadAll(dir_ / "cfg.txt"), Quenby::QBEncrypt::EncryptToBase64String(kPlain, kKey));

    // A line break after the text, as an editor leaves it, is accepted.
    WriteAll(dir_ / "edited.txt", ReadAll(dir_ / "cfg.txt") + "\r\n");
    ASSERT_EQ(
        Run({"decrypt", Path("edited.txt"), Path("back.json"), "--key-file", Path("key.txt"), "--base64"})
            .exit,
        0);
    EXPECT_EQ(ReadAll(dir_ / "back.json"), kPlain);
}

TEST_F(QbcryptTest, AWrongKeyFailsTheLengthCheckAndWritesNothing) {
    ASSERT_EQ(Run({"encrypt", Path("plain.json"), Path("cfg.bytes"), "--key", kKey}).exit, 0);
    // This key is as long as kKey, sixteen characters, so only its content is wrong.
    const Result result = Run({"decrypt", Path("cfg.bytes"), Path("out.json"), "--key", "another key 16ch"});
    EXPECT_EQ(result.exit, 1);
    EXPECT_NE(result.error.find("does not decrypt with this key"), std::string::npos) << result.error;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out.json"));
}

TEST_F(QbcryptTest, FilesThatCannotBeReadOrDecodedFail) {
    // The asterisk is not in the Base64 alphabet.
    WriteAll(dir_ / "bad64.txt", "not*base64");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    };
    // On Linux a directory can be opened for reading and the error comes only with the first read,
    // so the directory row needs a tool that checks the reading too. The last row needs one that
    // reports a missing parent directory and does not create it.
    const Case cases[] = {
        {"missing input", {"encrypt", Path("absent.json"), Path("out"), "--key", kKey}, "cannot read input"},
        {"missing key file",
         {"encrypt", Path("plain.json"), Path("out"), "--key-file", Path("absent.key")},
         "cannot read key file"},
        {"input is a directory",
         {"decrypt", dir_.Path().string(), Path("out"), "--key", kKey},
         "cannot read input"},
        {"invalid Base64",
         {"decrypt", Path("bad64.txt"), Path("out"), "--key", kKey, "--base64"},
         "not valid Base64"},
        {"unwritable output",
         {"encrypt", Path("plain.json"), Path("no/such/dir/out"), "--key", kKey},
         "cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result result = Run(c.args);
        EXPECT_EQ(result.exit, 1);
        EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "out"));
    }
}

TEST_F(QbcryptTest, UsageErrorsExitWith2) {
    const std::string in = Path("plain.json");
    const std::string out = Path("out");
    // An empty key counts as a usage error, like an option with no value after it.
    const std::vector<std::string> cases[] = {
        {},
        {"scramble", in, out, "--key", kKey},
        {"encrypt", in, "--key", kKey},
        {"encrypt", in, out, "extra", "--key", kKey},
        {"encrypt", in, out},
        {"encrypt", in, out, "--key", kKey, "--key-file", Path("key.txt")},
        {"encrypt", in, out, "--key"},
        {"encrypt", in, out, "--key", ""},
        {"encrypt", in, out, "--key", kKey, "--armour"},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const std::string& arg : args) line += arg + " ";
        SCOPED_TRACE(line);
        const Result result = Run(args);
        EXPECT_EQ(result.exit, 2);
        // Every wrong command line must print the usage text on the error stream, not just end
        // with 2.
        EXPECT_NE(result.error.find("usage:"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    EXPECT_EQ(Run({"--help"}).exit, 0);
}

}  // namespace
