// Writes a message to the engine log.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Log.h"
#include "flow/Command.h"
#include "flow/ValueSlot.h"

namespace flow {

// Evaluates its message slot on entry, writes the text at logType's level and continues at once;
// the summary describes the slot and leaves out the level.
class Log : public Command {
    TB_COMPONENT(Log)
  public:
    engine::LogLevel logType = engine::LogLevel::Info;
    StringSlot message;

    void OnEnter() override;
    std::string GetSummary() const override { return message.Describe(); }
    Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace flow
