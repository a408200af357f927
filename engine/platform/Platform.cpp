/*
 * Keeps the platform state in file-level variables and answers from them, asking SDL only for
 * locales, the default data directory and opening a page. Language lookups, from a flag or from
 * the system, end in KnownLanguage, which cuts a locale into parts and searches a fixed table. The
 * screen area is clamped against the window size, so the size has to be set before the area. Web
 * addresses pass a check before they reach either the installed opener or the browser. The quit
 * request is just an atomic flag that others poll.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct LanguageCode {
    std::string_view code;
    std::string_view name;
};

// ISO 639-1 codes (and the old codes some systems still report) by the engine's names.
constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"bn", "Bengali"},    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},
    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},
    {"fil", "Filipino"},  {"fo", "Faroese"},    {"fr", "French"},     {"he", "Hebrew"},
    {"hi", "Hindi"},      {"hr", "Croatian"},   {"hu", "Hungarian"},  {"id", "Indonesian"},
    {"in", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},    {"iw", "Hebrew"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
    {"sv", "Swedish"},    {"th", "Thai"},       {"tl", "Filipino"},   {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

constexpr std::string_view kChineseSimplified = "ChineseSimplified";
constexpr std::string_view kChineseTraditional = "ChineseTraditional";
constexpr std::string_view kEnglish = "English";

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taken as unsigned char because std::tolower is undefined for negative values, which plain
    // char can give for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return Lower(a) == Lower(b);
}

// "zh-Hant" and "zh_TW"/"zh_HK"/"zh_MO" are written in traditional characters, other Chinese
// locales ("zh", "zh_CN", "zh_SG", "zh-Hans") in simplified ones.
std::string_view Chinese(std::string_view subtags) {
    // A script tag decides at once, while a territory is only remembered, so a later script can
    // overrule it: "HK-Hans" gives simplified, "HK" alone traditional.
    bool traditional = false;
    while (!subtags.empty()) {
        const std::size_t end = subtags.find_first_of("_-");
        const std::string part = Lower(subtags.substr(0, end));
        if (part == "hans") return kChineseSimplified;
        if (part == "hant") return kChineseTraditional;
        if (part == "tw" || part == "hk" || part == "mo") traditional = true;
        subtags = end == std::string_view::npos ? std::string_view() : subtags.substr(end + 1);
    }
    return traditional ? kChineseTraditional : kChineseSimplified;
}

// Returns nullopt for an unknown language, so callers can try the next locale or fall back
// themselves. "zh_CN.UTF-8" is cut to "zh_CN", then split into "zh" and "CN", and Chinese picks
// the simplified name. The views returned point at constants and stay valid.
std::optional<std::string_view> KnownLanguage(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t end = locale.find_first_of("_-");
    const std::string language = Lower(locale.substr(0, end));
    if (language == "zh") return Chinese(end == std::string_view::npos ? "" : locale.substr(end + 1));
    for (const LanguageCode& entry : kLanguages)
        if (entry.code == language) return entry.name;
    return std::nullopt;
}

// An engine name given on the command line, in its own spelling.
std::optional<std::string_view> EngineName(std::string_view name) {
    // Plain "Chinese" is accepted here and kept as it is, although a locale lookup yields only the
    // simplified or traditional name.
    for (std::string_view chinese : {std::string_view("Chinese"), kChineseSimplified, kChineseTraditional})
        if (EqualsIgnoringCase(name, chinese)) return chinese;
    for (const LanguageCode& entry : kLanguages)
        if (EqualsIgnoringCase(name, entry.name)) return entry.name;
    return std::nullopt;
}

// Lets unique_ptr release memory that SDL allocated, which has to go back through SDL_free.
struct SdlFree {
    void operator()(void* memory) const { SDL_free(memory); }
};

bool OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("Could not open " + url + ": " + SDL_GetError());
    return false;
}

// An address a browser shows: http or https with a host, no spaces or control characters.
bool IsWebAddress(std::string_view url) {
    const std::string lower = Lower(url.substr(0, 8));
    std::size_t hostStart = 0;
    if (lower.starts_with("http://"))
        hostStart = 7;
    else if (lower.starts_with("https://"))
        hostStart = 8;
    else
        return false;
    if (url.size() <= hostStart || std::string_view("/?#").find(url[hostStart]) != std::string_view::npos)
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes above 0x7F could be negative and count as control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

std::string languageOverride;
int windowWidth = 1080;
int windowHeight = 1920;
int screenLeft = 0;
int screenTop = 0;
int screenWidth = 1080;
int screenHeight = 1920;
// Empty until the path is first asked for or set.
std::optional<std::string> dataPath;
NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
Platform::UrlOpener urlOpener;
// Atomic because the request may come from another thread than the one that polls it.
std::atomic<bool> quitRequested = false;

std::string WithoutTrailingSeparator(const std::string& path) {
    const std::size_t last = path.find_last_not_of('/');
    // A path of slashes alone stays the root, "/", and an empty one stays empty; "/home/a//"
    // becomes "/home/a".
    if (last == std::string::npos) return path.empty() ? path : "/";
    return path.substr(0, last + 1);
}

}  // namespace

std::string_view Platform::LanguageFromLocale(std::string_view locale) {
    return KnownLanguage(locale).value_or(kEnglish);
}

std::string_view Platform::LanguageFromPreferredLocales(std::span<const PreferredLocale> locales) {
    for (const PreferredLocale& locale : locales) {
        // Joined into one locale so the country can choose the script: "zh" and "TW" become
        // "zh_TW", which is traditional Chinese. An unknown language is passed over, so "xx"
        // followed by "fr" gives French.
        std::string name(locale.language);
        if (!locale.country.empty()) name.append("_").append(locale.country);
        if (auto known = KnownLanguage(name)) return *known;
    }
    return kEnglish;
}

void Platform::SetLanguageOverride(std::string_view language) {
    languageOverride.clear();
    if (language.empty()) return;
    // Engine names are tried before locales; "ja" matches no name and is then found as a locale.
    if (auto name = EngineName(language)) {
        languageOverride = *name;
    } else if (auto fromLocale = KnownLanguage(language)) {
        languageOverride = *fromLocale;
    } else {
        Log::Warning("Unknown language \"" + std::string(language) + "\", using English");
        // English is stored rather than left empty, since an empty override would bring back the
        // system language.
        languageOverride = kEnglish;
    }
}

std::string Platform::SystemLanguage() {
    if (!languageOverride.empty()) return languageOverride;
    // Null (no locale known) reads as an empty list.
    const std::unique_ptr<SDL_Locale, SdlFree> reported(SDL_GetPreferredLocales());
    // These entries are views into the memory held by reported, which therefore has to outlive the
    // lookup; the result is copied into a string.
    std::vector<PreferredLocale> locales;
    for (const SDL_Locale* at = reported.get(); at && at->language; ++at)
        locales.push_back({at->language, at->country ? at->country : ""});
    return std::string(LanguageFromPreferredLocales(locales));
}

void Platform::SetScreenSize(int width, int height) {
    // Cameras and canvases divide by these.
    windowWidth = screenWidth = std::max(width, 1);
    windowHeight = screenHeight = std::max(height, 1);
    // Any area set earlier is dropped, so SetScreenArea has to be called again after a resize.
    screenLeft = screenTop = 0;
}

void Platform::SetScreenArea(int left, int top, int width, int height) {
    // The corner is clamped first because the size limits depend on it. It stays at least one
    // pixel inside the window, so those limits never fall below 1: in a 1920 wide window, left
    // 2000 becomes 1919 and leaves a width of 1.
    screenLeft = std::clamp(left, 0, windowWidth - 1);
    screenTop = std::clamp(top, 0, windowHeight - 1);
    screenWidth = std::clamp(width, 1, windowWidth - screenLeft);
    screenHeight = std::clamp(height, 1, windowHeight - screenTop);
}

int Platform::WindowWidth() {
    return windowWidth;
}
int Platform::WindowHeight() {
    return windowHeight;
}
int Platform::ScreenLeft() {
    return screenLeft;
}
int Platform::ScreenTop() {
    return screenTop;
}

int Platform::ScreenWidth() {
    return screenWidth;
}
int Platform::ScreenHeight() {
    return screenHeight;
}

const std::string& Platform::PersistentDataPath() {
    if (!dataPath) {
        std::unique_ptr<char, SdlFree> prefPath(SDL_GetPrefPath("Quenby", "Trickbox"));
        if (!prefPath)
            Log::Error(std::string("No user data directory (") + SDL_GetError() +
                       "); files are kept in the working directory");
        // The fallback is stored as well, so a failed lookup is logged once and not repeated on
        // each call. Callers get a reference to this string, whose content changes when
        // SetPersistentDataPath is called.
        dataPath.emplace(prefPath ? WithoutTrailingSeparator(prefPath.get()) : std::string(1, '.'));
    }
    return *dataPath;
}

void Platform::SetPersistentDataPath(const std::filesystem::path& path) {
    if (path.empty()) {
        dataPath.reset();
        return;
    }
    dataPath = WithoutTrailingSeparator(path.string());
    std::error_code error;
    // Failure is reported through error instead of an exception, and the new path stays in use
    // even then.
    std::filesystem::create_directories(*dataPath, error);
    if (error) Log::Error("Could not create the data directory " + *dataPath + ": " + error.message());
}

NetworkReachability Platform::InternetReachability() {
    return reachability;
}

void Platform::SetInternetReachability(NetworkReachability value) {
    reachability = value;
}

bool Platform::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Error("Refused to open \"" + std::string(url) + "\": only http and https addresses are opened");
        return false;
    }
    // An owned copy, because a string_view need not end in the null that SDL_OpenURL relies on.
    const std::string address(url);
    return urlOpener ? urlOpener(address) : OpenInBrowser(address);
}

Platform::UrlOpener Platform::SetUrlOpener(UrlOpener opener) {
    // Handing the previous opener back lets a caller install its own for a while and restore the
    // old one afterwards.
    UrlOpener previous = std::move(urlOpener);
    urlOpener = std::move(opener);
    return previous;
}

void Platform::RequestQuit() {
    // Only sets the flag; it stays set until CancelQuit clears it.
    quitRequested = true;
}
void Platform::CancelQuit() {
    quitRequested = false;
}
bool Platform::QuitRequested() {
    return quitRequested;
}

}  // namespace engine
