// Reads the screen's width, height (integer variables, pixels) or its height over width (a float
// variable) into a variable of the level's flowchart; setting them is refused with a warning.
// Goes on at once in every case.
#pragma once

#include <string>

#include "engine/reflect/FieldCodecFwd.h"
#include "flow/Command.h"
#include "flow/VariableRef.h"

namespace game {

enum class GetSet : int { Get = 0, Set = 1 };
enum class Property : int { Width = 0, Hight = 1, WidthHightRatio = 2 };

class ScreenProperty : public flow::Command {
    TB_COMPONENT(ScreenProperty)
  public:
    GetSet getOrSet = GetSet::Get;
    Property property = Property::Width;
    // An integer or float variable.
    flow::VariableRef inOutVar;

    void OnEnter() override;
    std::string GetSummary() const override;
};

}  // namespace game

namespace engine {
TB_DECLARE_VALUE_CODEC(game::GetSet);
TB_DECLARE_VALUE_CODEC(game::Property);
}  // namespace engine
