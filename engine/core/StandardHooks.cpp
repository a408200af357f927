/*
 * Hooks two engine steps into the frame loop: the delivery of queued native messages and the
 * saving of settings.
 */
#include "engine/core/StandardHooks.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/MessageQueue.h"
#include "engine/reflect/Messages.h"
#include "engine/settings/SettingsStore.h"

namespace engine {
namespace {

void DeliverQueuedMessages() {
    MessageQueue::Drain([](const QueuedMessage& message) {
        // The target is looked up by name at delivery, so the object need only exist by then, not
        // when the message was queued.
        GameObject* target = GameObject::Find(message.objectName);
        if (!target) {
            Log::Warning("A native message for a missing object: " + message.objectName + "." +
                         message.method);
            // Leaves this callback only, so one missing object drops one message.
            return;
        }
        SendMessage(target, message.method, message.text);
    });
}

}  // namespace

void InstallStandardHooks() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Before the event system and everything else that runs in the input phase.
    FrameLoop::AddHook(FramePhase::Input, DeliverQueuedMessages, -900);
    FrameLoop::AddHook(FramePhase::EndOfFrame, SettingsStore::EndOfFrame);
}

}  // namespace engine
