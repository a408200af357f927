// Facts about the device the game runs on, and the few requests it makes of it: the system
// language, screen size, persistent data directory, network reachability, opening a web page
// and quitting. Desktop values come from the environment and the app; tests set them.
// Main thread only, except the quit request, which any thread may make.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// One of the device's preferred locales as SDL reports it: a language code ("zh", "en") and a
// country code ("TW"), which may be empty.
struct PreferredLocale {
    std::string_view language;
    std::string_view country;
};

enum class NetworkReachability {
    NotReachable,
    ReachableViaLocalAreaNetwork,
    ReachableViaCarrierDataNetwork,
};

class Platform {
  public:
    // ---- Language
    // The engine's language name for a POSIX or BCP 47 locale ("zh_CN.UTF-8", "zh-Hant-HK",
    // "ja", "fr_FR@euro"): "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean",
    // "French", ... by language; "English" for "C", "POSIX", empty or unknown locales.
    static std::string_view LanguageFromLocale(std::string_view locale);
    // The engine's name for the first of the device's preferred locales (most preferred first)
    // whose language it knows; "English" when it knows none.
    static std::string_view LanguageFromPreferredLocales(std::span<const PreferredLocale> locales);
    // The --lang flag: an engine name ("Japanese", "Chinese") or a locale ("ja_JP"); empty
    // returns to the system locale.
    static void SetLanguageOverride(std::string_view language);
    // The override, else the device's preferred locales from SDL (on Linux SDL reads LANG,
    // then LANGUAGE).
    static std::string SystemLanguage();

    // ---- Screen, in pixels; a portrait phone screen until the app sets the window's size.
    // The screen is the part of the window the game draws in and takes touches from: the whole
    // window, unless the game keeps to an area of it (a portrait game in a landscape window).
    // Setting the size sets the window and makes the screen all of it.
    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();
    static int WindowWidth();
    static int WindowHeight();
    // The screen as an area of the window, from its top left corner; clamped into the window.
    static void SetScreenArea(int left, int top, int width, int height);
    static int ScreenLeft();
    static int ScreenTop();

    // ---- Where the game keeps its own files, without a trailing separator. The user's
    // preference directory for the game unless set (--data-dir).
    static const std::string& PersistentDataPath();
    // Also creates the directory; an empty path returns to the default.
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // ---- Network: a desktop is on a local area network unless told otherwise.
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // ---- Web pages. Only http and https addresses are opened; anything else is refused with
    // an error, so data can never launch a local file or another program.
    static bool OpenURL(std::string_view url);
    using UrlOpener = std::function<bool(const std::string& url)>;
    // Replaces what opens accepted addresses (empty: the system browser); returns the previous.
    static UrlOpener SetUrlOpener(UrlOpener opener);

    // ---- Quit: the frame loop ends the run after the frame in which this was requested.
    static void RequestQuit();
    static void CancelQuit();
    static bool QuitRequested();
};

}  // namespace engine
