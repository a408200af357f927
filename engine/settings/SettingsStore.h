// The persistent key-value store for settings and first-run flags: int, float and string values
// by key, kept as the JSON object "settings.json" in the persistent data directory.
//
// Values are typed. A key holds one kind at a time; reading it as another kind gives the
// default (GetFloat of a key set with SetInt returns the default, not the int converted), and
// setting it as another kind replaces it.
//
// A change is written at the end of the frame in which it was made (the frame loop calls
// EndOfFrame), so a crash loses nothing; Save writes at once. Writes replace the file
// atomically. A damaged or unreadable file is logged, moved aside to "settings.json.bad" (never
// overwritten before that) and the store starts empty. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
  public:
    static constexpr std::string_view kFileName = "settings.json";

    // Writes any pending change of the store open before, then loads the store of this data
    // directory, creating the directory when missing.
    static void Open(const std::filesystem::path& dataDirectory);
    // Writes pending changes and forgets every value; until the next Open the store lives in
    // memory only.
    static void Close();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    // Not-a-number and infinities have no JSON form: they are refused with an error.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store now; false (logged) when it is not open or the file could not be written.
    static bool Save();
    // Writes the store when something changed since the last write. After a failed write it
    // waits for the next change (or Save) instead of retrying, and logging, every frame.
    static void EndOfFrame();
};

}  // namespace engine
