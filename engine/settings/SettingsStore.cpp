/*
 * Keeps one in-memory map of typed values, fills it from a JSON file on Open and writes the whole
 * map back when it has changed. Getters read only the map; setters and deletes mark it dirty
 * through Changed, and EndOfFrame or Close then calls Save. The static methods share the single
 * state object, so Open has to come before any change that should reach the disk. A file that
 * fails to parse is never half used: Load clears what was read and moves the file away, or blocks
 * saving when it can't.
 */
#include "engine/settings/SettingsStore.h"

#include <cmath>
#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRead.h"

namespace engine {
namespace {

// Floats are stored as floats, so "0.4" is written and read back exactly, not as 0.4000000059604645.
using SettingsJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

using Value = std::variant<int, float, std::string>;

// An empty file member means the store is closed: values still work, but nothing is written. The
// std::less<> comparator lets find take a string_view without building a std::string.
struct State {
    std::map<std::string, Value, std::less<>> values;
    std::optional<std::filesystem::path> file;
    bool dirty = false;
    // Set by a failed Save and cleared by the next change; EndOfFrame skips saving while it is
    // true.
    bool failedSinceChange = false;
    // The damaged file could not be moved aside, so writing would destroy it.
    bool readOnly = false;
};

State state;

void Changed() {
    state.dirty = true;
    state.failedSinceChange = false;
}

// Storing an equal value of the same type leaves the store clean, so setting a key every frame
// causes no writes. get_if gives null for another type, so float 1.0 set over int 1 replaces it
// and counts as a change.
template <class T>
void Set(std::string_view key, T value) {
    auto it = state.values.find(key);
    if (it == state.values.end()) {
        state.values.emplace(std::string(key), std::move(value));
    } else {
        if (const T* old = std::get_if<T>(&it->second); old && *old == value) return;
        it->second = std::move(value);
    }
    Changed();
}

// Returns null both for a missing key and for one holding another type. The pointer goes into the
// map, so use it before the key is changed or deleted.
template <class T>
const T* Find(std::string_view key) {
    auto it = state.values.find(key);
    return it == state.values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Fills values from the file's text; on failure returns why, naming the place.
std::optional<std::string> Parse(const std::string& text, std::map<std::string, Value, std::less<>>& values) {
    SettingsJson root;
    try {
        root = SettingsJson::parse(text);
    } catch (const SettingsJson::exception& error) {
        return std::string(error.what());
    }
    if (!root.is_object()) return std::string("not a JSON object");
    for (const auto& [key, value] : root.items()) {
        // The number's written form picks the type: 2 is read as int and 2.0 as float. Saving
        // keeps the difference, since a float 2 is written as 2.0.
        if (value.is_number_integer()) {
            const auto number = json_read::Integer<int>(value);
            if (!number) return "key \"" + key + "\": integer out of range";
            values.emplace(key, *number);
        } else if (value.is_number_float() && std::isfinite(value.get<float>())) {
            values.emplace(key, value.get<float>());
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            // Never the whole value: dumping one nested a hundred thousand deep overflows the stack.
            return "key \"" + key + "\": not an int, float or string (" + json_read::Describe(value) + ")";
        }
    }
    return std::nullopt;
}

void Load(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file is the normal first run and logs nothing. symlink_status does not follow
    // links, so a link with a missing target still counts as present.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return;

    const std::optional<std::string> text = Files::ReadText(file);
    const std::optional<std::string> problem = text ? Parse(*text, state.values) : "unreadable";
    if (!problem) return;
    // Parse may have added some keys before it met the bad one.
    state.values.clear();
    const std::string what = "The settings store " + file.string() + " is damaged (" + *problem + ")";
    if (const auto aside = Files::MoveAside(file)) {
        Log::Error(what + "; it was moved to " + aside->string() + " and the settings start empty");
    } else {
        state.readOnly = true;
        Log::Error(what + " and could not be moved aside; the settings start empty and are not saved");
    }
}

}  // namespace

void SettingsStore::Open(const std::filesystem::path& dataDirectory) {
    // Pending changes go to the old path first, as the lines below replace it.
    Close();
    std::error_code error;
    std::filesystem::create_directories(dataDirectory, error);
    if (error)
        Log::Error("Could not create the data directory " + dataDirectory.string() + ": " + error.message());
    state.file = dataDirectory / kFileName;
    Load(*state.file);
}

void SettingsStore::Close() {
    if (state.file && state.dirty) Save();
    state = State{};
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    // JSON output would turn NaN or infinity into null, which Parse rejects, so one such value
    // would make the whole file count as damaged on the next load.
    if (!std::isfinite(value)) {
        Log::Error("Settings key \"" + std::string(key) +
                   "\": a float must be finite, the value is not stored");
        return;
    }
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) {
    return state.values.find(key) != state.values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = state.values.find(key);
    if (it == state.values.end()) return;
    state.values.erase(it);
    Changed();
}

void SettingsStore::DeleteAll() {
    if (state.values.empty()) return;
    state.values.clear();
    Changed();
}

bool SettingsStore::Save() {
    if (!state.file) {
        Log::Error("The settings store is not open: nothing was saved");
        return false;
    }
    if (state.readOnly) {
        Log::Error("The settings store " + state.file->string() + " is kept as found: nothing was saved");
        state.failedSinceChange = true;
        return false;
    }
    // Starts as an object so that an empty store is written as {} and not as null, which Parse
    // would refuse.
    SettingsJson root = SettingsJson::object();
    // clang 14 cannot capture a structured binding, and the fuzz preset builds with it.
    for (const auto& entry : state.values) {
        const std::string& key = entry.first;
        std::visit([&root, &key](const auto& v) { root[key] = v; }, entry.second);
    }
    // Text that is not valid UTF-8 is written with replacement characters rather than dropped.
    const std::string text = root.dump(2, ' ', false, SettingsJson::error_handler_t::replace) + "\n";
    if (!Files::WriteText(*state.file, text)) {
        // dirty stays true, so the change is still pending for Close or the next attempt.
        state.failedSinceChange = true;
        return false;
    }
    state.dirty = false;
    state.failedSinceChange = false;
    return true;
}

void SettingsStore::EndOfFrame() {
    if (state.file && state.dirty && !state.failedSinceChange) Save();
}

}  // namespace engine
