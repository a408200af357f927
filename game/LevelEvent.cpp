#include "game/LevelEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"

namespace game {

TB_REGISTER(LevelEvent, engine::Component) {}

void LevelEvent::ResolveParts() {
    if (resolved_) return;
    resolved_ = true;
    mImage = GetComponent<engine::Image>();
    engine::Transform* transform = GetTransform();
    if (transform->ChildCount() < 4) {
        engine::Log::Error("level button " + Name() +
                           " needs four children (pass mark at 1, lock at 2, anchor at 3)");
        return;
    }
    pass_Img = transform->GetChild(1)->GetGameObject();
    lock_Img = transform->GetChild(2)->GetGameObject();
    qcPoint = transform->GetChild(3);
}

}  // namespace game
