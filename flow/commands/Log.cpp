/*
 * Registers the Log command and writes its message when the block reaches it. The level is not a
 * plain registered field, so it has its own read and copy functions.
 */
#include "flow/commands/Log.h"

#include <array>

#include "engine/reflect/Register.h"
#include "flow/Menu.h"

namespace flow {
namespace {

constexpr std::array<std::string_view, 3> kLevels = {"Info", "Warning", "Error"};

// A log level written by name ("Info", "Warning", "Error").
struct LevelField {
    static void Read(Log& command, const nlohmann::json& data, engine::LoadContext& context) {
        // Without "logType" the command keeps its default level, Info.
        if (auto level = data.find("logType"); level != data.end())
            engine::ReadEnumByName(command.logType, *level, context, kLevels, "log type");
    }
};

}  // namespace

TB_REGISTER(Log, Command) {
    r.Field("message", &Log::message);
    r.CustomRead(&LevelField::Read, {"logType"});
    // Needed because logType has no r.Field entry to copy it.
    r.CustomCopy([](Log& to, const Log& from, const engine::CloneMap&) { to.logType = from.logType; });
}
FLOW_MENU(Log, MenuKind::Command, "Scripting", "Log",
          "Writes a message to the log as information, a warning or an error.")

void Log::OnEnter() {
    // The engine:: prefix matters: inside this class, plain Log means the command.
    engine::Log::Write(logType, message.Value());
    Continue();
}

}  // namespace flow
