/*
 * Keeps one process-wide list of tag names in which a tag's id is its position. Names are only
 * appended, so an id keeps its meaning once given out. Loading the settings goes through Declare,
 * like a declaration from code.
 */
#include "engine/core/Tags.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/JsonRead.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// "Untagged" has to stay first, because kUntagged is 0; by the same count "Player" is 5.
std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                          "MainCamera", "Player",  "GameController"};
    return names;
}

}  // namespace

void Tags::Declare(std::string_view tag) {
    // A known tag is not added twice: Id returns the first match, so a second entry would never be
    // found.
    if (!tag.empty() && Id(tag) == kUndeclared) Names().emplace_back(tag);
}

void Tags::LoadDeclared() {
    auto text = Resources::LoadText("ProjectSettings");
    if (!text) return;
    std::string error;
    const auto settings = json_read::Parse(*text, error);
    if (!settings || !settings->is_object()) {
        Log::Error("ProjectSettings.json: not a JSON object" + (settings ? "" : " (" + error + ")"));
        return;
    }
    const auto* tags = json_read::Member(*settings, "tags");
    if (!tags) return;
    const bool names =
        tags->is_array() &&
        std::all_of(tags->begin(), tags->end(), [](const nlohmann::json& tag) { return tag.is_string(); });
    if (!names) {
        Log::Error("ProjectSettings.json: \"tags\" must be a list of names; no tag of it is declared");
        return;
    }
    for (const auto& tag : *tags) Declare(tag.get<std::string>());
}

int Tags::Id(std::string_view tag) {
    if (tag.empty()) return kUndeclared;
    const auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == tag) return static_cast<int>(i);
    return kUndeclared;
}

const std::string& Tags::Name(int id) {
    static const std::string none;
    const auto& names = Names();
    // The range check also covers kUndeclared (-1), which gives the empty name.
    return id >= 0 && id < static_cast<int>(names.size()) ? names[id] : none;
}

}  // namespace engine
