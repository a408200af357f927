#include "engine/core/StepGuard.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

void LogStepException(const Component& component, std::string_view step) {
    Log::CurrentException(component.Name() + ": " + component.Type().name + "." + std::string(step));
}

}  // namespace engine
