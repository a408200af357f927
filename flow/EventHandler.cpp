/*
 * Starts a handler's block by passing it to the Flowchart component on the same object, and
 * returns false when there is no object, flowchart or block.
 */
#include "flow/EventHandler.h"

#include "engine/reflect/Register.h"
#include "flow/Flowchart.h"

namespace flow {

TB_REGISTER(EventHandler, engine::Component) {}

Block* EventHandler::ParentBlock() const {
    return parentBlock_.Get();
}

Flowchart* EventHandler::GetFlowchart() const {
    return GetGameObject() ? GetGameObject()->GetComponent<Flowchart>() : nullptr;
}

bool EventHandler::ExecuteBlock() {
    Flowchart* flowchart = GetFlowchart();
    Block* block = parentBlock_.Get();
    return flowchart && block && flowchart->ExecuteBlock(block);
}

}  // namespace flow
