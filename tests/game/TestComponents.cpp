/*
 * Registers two test components under the names the stage data uses; all MarkCommand instances
 * append to one static list, which lasts until someone clears it.
 */
#include "TestComponents.h"

#include "engine/reflect/Register.h"

namespace game_test {

TB_REGISTER(MarkCommand, flow::Command) {
    r.Field("mark", &MarkCommand::mark);
}

std::vector<std::string>& MarkCommand::Marks() {
    static std::vector<std::string> marks;
    return marks;
}

void MarkCommand::OnEnter() {
    Marks().push_back(mark);
    Continue();
}

TB_REGISTER(Receiver, engine::Component) {
    r.Method("Hear", &Receiver::Hear);
    r.Method("Ping", &Receiver::Ping);
}

}  // namespace game_test
