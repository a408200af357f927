#include "engine/reflect/Messages.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

bool CallMethod(Component& component, std::string_view method, const Arg& argument) {
    const MethodInfo* info = component.Type().FindMethod(method);
    if (!info) return false;
    if (!info->call(component, argument)) {
        Log::Warning(component.Type().name + "." + std::string(method) + " cannot take the argument " +
                     DescribeArg(argument));
        return false;
    }
    return true;
}

int SendMessage(GameObject* target, std::string_view method, const Arg& argument) {
    if (!target) return 0;
    // A called method may add or remove components: call through handles taken first.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : target->Components())
        if (component->Type().FindMethod(method)) receivers.emplace_back(component.get());
    int called = 0;
    for (const Ref<Component>& receiver : receivers)
        if (Component* component = receiver.Get(); component && CallMethod(*component, method, argument))
            ++called;
    return called;
}

}  // namespace engine
