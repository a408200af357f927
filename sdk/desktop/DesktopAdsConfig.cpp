/*
 * Turns JSON text into unit settings and keeps errors local: a bad root or "units" member gives an
 * empty configuration, while a bad unit is skipped and the others stay. ReadUnit stops at the
 * first bad field with an exception, which Parse turns into a log line naming the source, unit and
 * field.
 */
#include "sdk/desktop/DesktopAdsConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/JsonRead.h"

namespace QBPluginSDK::Desktop {
namespace {

// Sizes for placed units that set none themselves; the plug-in multiplies them by its scale
// factor.
constexpr int kBannerWidth = 640;
constexpr int kBannerHeight = 100;
constexpr int kRectangleWidth = 600;
constexpr int kRectangleHeight = 500;

// Matching is exact and case-sensitive. The names must stay the same as those in
// DesktopAdKindName.
std::optional<DesktopAdKind> KindFromName(const std::string& name) {
    if (name == "banner") return DesktopAdKind::Banner;
    if (name == "rectangle") return DesktopAdKind::Rectangle;
    if (name == "interstitial") return DesktopAdKind::Interstitial;
    if (name == "rewardedvideo") return DesktopAdKind::RewardedVideo;
    return std::nullopt;
}

// Reads one unit object; throws std::invalid_argument starting with the field's name.
DesktopAdUnitConfig ReadUnit(const nlohmann::json& unit) {
    // Read ahead of the other fields because the default size depends on it, wherever the key
    // stands in the object.
    const auto type = unit.find("type");
    if (type == unit.end() || !type->is_string()) throw std::invalid_argument("type: missing");
    const auto kind = KindFromName(type->get<std::string>());
    if (!kind) throw std::invalid_argument("type: unknown \"" + type->get<std::string>() + "\"");

    DesktopAdUnitConfig config;
    config.kind = *kind;
    const bool placed = *kind == DesktopAdKind::Banner || *kind == DesktopAdKind::Rectangle;
    config.width = *kind == DesktopAdKind::Rectangle ? kRectangleWidth : kBannerWidth;
    config.height = *kind == DesktopAdKind::Rectangle ? kRectangleHeight : kBannerHeight;
    // Full-screen kinds start at 0 by 0. A width or height given for them is still checked and
    // stored, but Screen() reads sizes for placed kinds only.
    if (!placed) config.width = config.height = 0;

    for (const auto& [key, value] : unit.items()) {
        if (key == "type") continue;
        if (key == "loadSeconds") {
            // The type test must come first, as get<double>() throws its own error, without the
            // field's name, on a value such as a string. Zero is allowed and means no delay.
            if (!value.is_number() || value.get<double>() < 0)
                throw std::invalid_argument(key + ": must be a number >= 0");
            config.loadSeconds = value.get<double>();
        } else if (key == "failLoads") {
            // There is no lower bound, since a negative count is a valid setting.
            const auto count = engine::json_read::Integer<int>(value);
            if (!count) throw std::invalid_argument(key + ": must be an integer that fits 32 bits");
            config.failLoads = *count;
        } else if (key == "failReason") {
            if (!value.is_string()) throw std::invalid_argument(key + ": must be a string");
            config.failReason = value.get<std::string>();
        } else if (key == "permission") {
            if (!value.is_boolean()) throw std::invalid_argument(key + ": must be true or false");
            config.permission = value.get<bool>();
        } else if (key == "width" || key == "height") {
            const auto pixels = engine::json_read::Integer<int>(value);
            // Each dimension stands alone: a banner with only "width": 320 keeps the default
            // height of 100.
            if (!pixels || *pixels <= 0)
                throw std::invalid_argument(key + ": must be an integer > 0 that fits 32 bits");
            (key == "width" ? config.width : config.height) = *pixels;
        } else if (key == "videoSeconds") {
            if (!value.is_number() || value.get<double>() <= 0)
                throw std::invalid_argument(key + ": must be a number > 0");
            config.videoSeconds = value.get<double>();
        } else if (key == "rewardAmount") {
            const auto amount = engine::json_read::Finite<float>(value);
            if (!amount) throw std::invalid_argument(key + ": must be a finite number");
            config.rewardAmount = *amount;
        } else {
            // An unknown key rejects the whole unit, so a misspelled setting shows up in the log
            // instead of quietly leaving a default in force.
            throw std::invalid_argument(key + ": unknown field");
        }
    }
    return config;
}

}  // namespace

DesktopAdsConfig DesktopAdsConfig::Parse(std::string_view text, std::string_view source) {
    DesktopAdsConfig config;
    const std::string where(source);
    // With exceptions turned off by the last argument, malformed text comes back as a discarded
    // value, which the next check handles.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error(where + ": not a JSON object");
        return config;
    }
    const auto units = root.find("units");
    if (units == root.end() || !units->is_object()) {
        engine::Log::Error(where + ": \"units\" is missing or not an object");
        return config;
    }
    for (const auto& [id, unit] : units->items()) {
        if (!unit.is_object()) {
            engine::Log::Error(where + ": units." + id + " is not an object");
            continue;
        }
        try {
            // ReadUnit finishes before anything is inserted, so a unit that throws leaves no
            // partial entry.
            config.units.emplace(id, ReadUnit(unit));
        } catch (const std::exception& error) {
            // The message starts with the field, so the line reads like "QBADSCfg: units.top.type:
            // missing".
            engine::Log::Error(where + ": units." + id + "." + error.what());
        }
    }
    return config;
}

const char* DesktopAdKindName(DesktopAdKind kind) {
    switch (kind) {
        case DesktopAdKind::Banner:
            return "banner";
        case DesktopAdKind::Rectangle:
            return "rectangle";
        case DesktopAdKind::Interstitial:
            return "interstitial";
        case DesktopAdKind::RewardedVideo:
            return "rewardedvideo";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new kind is not handled.
    return "";
}

}  // namespace QBPluginSDK::Desktop
