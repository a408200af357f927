/*
 * Finds a flowchart block by name and executes it, registered so that it can be called by name.
 */
#include "minigames/Level11Mgr.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "flow/Flowchart.h"

namespace game {

TB_REGISTER(Level11Mgr, Component) {
    r.Field("Flowchart", &Level11Mgr::Flowchart);
    r.Method("BlockStartExecution", &Level11Mgr::BlockStartExecution);
}

void Level11Mgr::BlockStartExecution(std::string blockName) {
    flow::Block* block = Flowchart ? Flowchart->FindBlock(blockName) : nullptr;
    // An unset Flowchart and an unknown name both end here.
    if (!block) {
        engine::Log::Error("没找到Block" + blockName);
        return;
    }
    Flowchart->ExecuteBlock(block);
}

}  // namespace game
