/*
 * Copies one screen measure into a flowchart variable, or logs a warning when told to set one.
 * OnEnter branches on getOrSet first and on property second, and writes only if the variable has
 * the type that property needs. The two name tables serve both the summary and the loading of the
 * enums, which ties their order and spelling to both uses.
 */
#include "minigames/ScreenProperty.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/Register.h"
#include "flow/Menu.h"
#include "flow/Variable.h"

namespace game {

namespace {

// GetSummary indexes both tables by enum value, so their entries have to keep the order of the
// enums.
constexpr std::array<std::string_view, 2> kGetSetNames{"Get", "Set"};
constexpr std::array<std::string_view, 3> kPropertyNames{"Width", "Hight", "WidthHightRatio"};

}  // namespace

TB_REGISTER(ScreenProperty, flow::Command) {
    r.Field("getOrSet", &ScreenProperty::getOrSet);
    r.Field("property", &ScreenProperty::property);
    r.Field("inOutVar", &ScreenProperty::inOutVar);
}
FLOW_MENU(ScreenProperty, flow::MenuKind::Command, "Screen", "ScreenProperty", "获取屏幕的一些属性")

void ScreenProperty::OnEnter() {
    // Setting never looks at inOutVar; the property only selects the warning.
    if (getOrSet == GetSet::Set) {
        switch (property) {
            case Property::Width:
                engine::Log::Warning("Cannot Set Screen.width, it is read only");
                break;
            case Property::Hight:
                engine::Log::Warning("Cannot Set Screen.height, it is read only");
                break;
            case Property::WidthHightRatio:
                engine::Log::Warning("Cannot Set Screen.widthHightRatio, it is read only");
                break;
        }
        Continue();
        return;
    }
    const int width = engine::Platform::ScreenWidth();
    const int height = engine::Platform::ScreenHeight();
    switch (property) {
        case Property::Width:
            // A variable of another type gives null here and keeps its value, so a float variable
            // receives nothing for Width.
            if (auto* variable = inOutVar.As<flow::IntegerVariable>()) variable->value = width;
            break;
        case Property::Hight:
            if (auto* variable = inOutVar.As<flow::IntegerVariable>()) variable->value = height;
            break;
        case Property::WidthHightRatio:
            // This is height over width: 1080x1920 gives about 1.78. The casts keep the fraction,
            // where integer division would give 1.
            if (auto* variable = inOutVar.As<flow::FloatVariable>())
                variable->value = static_cast<float>(height) / static_cast<float>(width);
            break;
    }
    Continue();
}

std::string ScreenProperty::GetSummary() const {
    // An unset variable and one of some other type both end in this error text.
    if (!inOutVar.As<flow::IntegerVariable>() && !inOutVar.As<flow::FloatVariable>())
        return "Error: no variable set to push or pull data to or from";
    // Set with WidthHightRatio, for example, picks entries 1 and 2 and reads "Set
    // WidthHightRatio".
    return std::string(kGetSetNames[static_cast<int>(getOrSet)]) + " " +
           std::string(kPropertyNames[static_cast<int>(property)]);
}

}  // namespace game

namespace engine {

void FieldCodec<game::GetSet, void>::Read(game::GetSet& out, const nlohmann::json& value,
                                          LoadContext& context) {
    ReadEnumByName(out, value, context, game::kGetSetNames, "get or set");
}

void FieldCodec<game::Property, void>::Read(game::Property& out, const nlohmann::json& value,
                                            LoadContext& context) {
    // Uses the same table as the summary, so a changed spelling there affects loading as well as
    // the displayed text.
    ReadEnumByName(out, value, context, game::kPropertyNames, "screen property");
}

}  // namespace engine
