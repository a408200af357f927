#include "engine/reflect/Messages.h"

#include <array>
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
    // A called method may add or remove components: call through handles taken first. Messages
    // go out every frame (tween loops, animation events), so the usual few receivers are kept
    // on the stack.
    constexpr std::size_t kInlineReceivers = 8;
    std::array<Ref<Component>, kInlineReceivers> inlineReceivers;
    std::vector<Ref<Component>> moreReceivers;
    std::size_t count = 0;
    for (const auto& component : target->Components()) {
        if (!component->Type().FindMethod(method)) continue;
        if (count < kInlineReceivers)
            inlineReceivers[count] = component.get();
        else
            moreReceivers.emplace_back(component.get());
        ++count;
    }
    int called = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<Component>& receiver =
            i < kInlineReceivers ? inlineReceivers[i] : moreReceivers[i - kInlineReceivers];
        if (Component* component = receiver.Get(); component && CallMethod(*component, method, argument))
            ++called;
    }
    return called;
}

}  // namespace engine
