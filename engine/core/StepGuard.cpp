/*
 * Builds the label of a failed step and leaves the exception itself to the log.
 */
#include "engine/core/StepGuard.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

void LogStepException(const Component& component, const char* step) {
    Log::CurrentException(component.Name() + ": " + component.Type().name + "." + step);
}

}  // namespace engine
