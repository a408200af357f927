#include "engine/core/Tags.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                          "MainCamera", "Player",  "GameController"};
    return names;
}

}  // namespace

void Tags::Declare(std::string_view tag) {
    if (!tag.empty() && Id(tag) == kUndeclared) Names().emplace_back(tag);
}

void Tags::LoadDeclared() {
    auto text = Resources::LoadText("ProjectSettings");
    if (!text) return;
    const auto settings = nlohmann::json::parse(*text, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        Log::Error("ProjectSettings.json: not a JSON object");
        return;
    }
    if (auto it = settings.find("tags"); it != settings.end() && it->is_array())
        for (const auto& tag : *it)
            if (tag.is_string()) Declare(tag.get<std::string>());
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
    return id >= 0 && id < static_cast<int>(names.size()) ? names[id] : none;
}

}  // namespace engine
