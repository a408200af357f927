/*
 * Applies one draw order when the component starts, through a canvas for UI objects or through the
 * renderers for world objects. It runs once, so renderers added later keep their own order.
 */
#include "ui/UIDepth.h"

#include <vector>

#include "engine/reflect/Register.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace game {

TB_REGISTER(UIDepth, engine::Component) {
    r.Field("order", &UIDepth::order);
    r.Field("isUI", &UIDepth::isUI);
}

void UIDepth::Start() {
    if (isUI) {
        engine::Canvas* canvas = GetComponent<engine::Canvas>();
        // A canvas already on the object is reused.
        if (!canvas) canvas = GetGameObject()->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
        return;
    }
    std::vector<engine::Renderer*> renderers;
    GetGameObject()->GetComponentsInChildren<engine::Renderer>(renderers);
    for (engine::Renderer* renderer : renderers) renderer->sortingOrder = order;
}

}  // namespace game
