/*
 * Checks the static platform services: opening web addresses, the directory for saved data, the
 * reported network state and the quit request. Their settings last beyond a single test, so the
 * tests put back what they change.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlRecorder.h"
#include "support/TestPaths.h"

namespace {

using engine::Platform;

TEST(OpenURL, OpensOnlyWebAddresses) {
    const std::string accepted[] = {
        "http://example.invalid",
        "https://play.example.invalid/store/apps/details?id=com.quenby.trickbox",
        "HTTPS://Example.invalid/路径?q=第1页",
    };
    const std::string refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "market://details?id=com.quenby.trickbox",
        "mailto:someone@example.invalid",
        "ftp://example.invalid/file",
        "/usr/bin/xterm",
        "--help",
        "http://",
        "https:///path",
        "http:example.invalid",
        " https://example.invalid",
        "https://example.invalid/a b",
        "https://example.invalid/\n--x",
    };
    engine::UrlRecorder recorder;
    engine::LogCapture log;
    for (const std::string& url : accepted) EXPECT_TRUE(Platform::OpenURL(url)) << url;
    for (const std::string& url : refused) {
        // Cleared for each address, so that the error of the one before cannot satisfy the check.
        log.Clear();
        EXPECT_FALSE(Platform::OpenURL(url)) << url;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "only http and https")) << url;
    }
    // Comparing the whole list also shows that no refused address reached the recorder.
    EXPECT_EQ(recorder.Urls(), std::vector<std::string>(std::begin(accepted), std::end(accepted)));
}

TEST(OpenURL, RecordersNestAndRestoreTheirPredecessor) {
    engine::UrlRecorder outer;
    {
        // While it lives, the inner recorder alone gets the addresses; the end of its scope gives
        // the place back to the outer one, whose list then holds just the second address.
        engine::UrlRecorder inner;
        Platform::OpenURL("https://inner.example.invalid");
        EXPECT_EQ(inner.Urls().size(), 1u);
    }
    Platform::OpenURL("https://outer.example.invalid");
    EXPECT_EQ(outer.Urls(), std::vector<std::string>{"https://outer.example.invalid"});
}

TEST(PersistentDataPath, SetPathIsCreatedAndHasNoTrailingSeparator) {
    testing_support::TempDir dir;
    // Appending an empty path adds a trailing separator, which the stored path must drop, or
    // joining "/Level.json" would give two.
    Platform::SetPersistentDataPath(dir.Path() / "data" / "");
    EXPECT_EQ(Platform::PersistentDataPath(), (dir.Path() / "data").string());
    EXPECT_TRUE(std::filesystem::is_directory(Platform::PersistentDataPath()));
    // Game code joins file names with "/".
    EXPECT_EQ(Platform::PersistentDataPath() + "/Level.json", (dir.Path() / "data" / "Level.json").string());
    // An empty path returns to the default, so later tests do not keep using this temporary
    // directory.
    Platform::SetPersistentDataPath({});
}

TEST(PersistentDataPath, DefaultsToTheUsersDataDirectoryForTheGame) {
    testing_support::TempDir home;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied, because the setenv below may invalidate the pointer from getenv.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    Platform::SetPersistentDataPath({});

    EXPECT_EQ(Platform::PersistentDataPath(), (home.Path() / "Quenby" / "Trickbox").string());
    EXPECT_TRUE(std::filesystem::is_directory(Platform::PersistentDataPath()));

    Platform::SetPersistentDataPath({});
    if (saved)
        ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST(Reachability, DesktopIsOnALocalNetworkUntilToldOtherwise) {
    EXPECT_EQ(Platform::InternetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Platform::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Platform::InternetReachability(), engine::NetworkReachability::NotReachable);
    // Restores the state that the first check relies on, should the test be repeated in one
    // process.
    Platform::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(Quit, RequestFromAnotherThreadIsSeenAndCanBeCancelled) {
    EXPECT_FALSE(Platform::QuitRequested());
    // Joining before the check means the result does not depend on thread timing.
    std::thread([] { Platform::RequestQuit(); }).join();
    EXPECT_TRUE(Platform::QuitRequested());
    Platform::CancelQuit();
    EXPECT_FALSE(Platform::QuitRequested());
}

}  // namespace
