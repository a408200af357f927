/*
 * Moves an object by the pointer's travel rather than to the pointer, so it keeps its offset from
 * the finger. PointerDown must run before MoveItem, as it sets the two starting points that
 * MoveItem then advances; the enter and exit triggers only keep the flag that PointerUp reads.
 */
#include "items/ItemFollowMouse.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "flow/Flowchart.h"

namespace game {

namespace {

// The pointer moves in screen pixels, the object in world units.
engine::Vector3 PixelsToWorld(engine::Vector3 screen) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 10.0f}) : screen;
}

}  // namespace

TB_REGISTER(ItemFollowMouse, engine::Component) {
    r.Field("Flowchart", &ItemFollowMouse::Flowchart);
    r.Method("PointerDown", &ItemFollowMouse::PointerDown);
    r.Method("MoveItem", &ItemFollowMouse::MoveItem);
    r.Method("PointerUp", &ItemFollowMouse::PointerUp);
    r.Method("TriPointerEnter", &ItemFollowMouse::TriPointerEnter);
    r.Method("TriPointerExit", &ItemFollowMouse::TriPointerExit);
}

void ItemFollowMouse::Start() {
    rectTransform = GetComponent<engine::RectTransform>();
}

void ItemFollowMouse::PointerDown() {
    Mousevec3 = engine::Input::MousePosition();
    pos = GetTransform()->Position();
}

void ItemFollowMouse::MoveItem() {
    const engine::Vector3 mouse = engine::Input::MousePosition();
    // Both ends are converted at the same depth and subtracted: travel from world x 1.0 to 1.3
    // takes a `pos` at x 2.0 to 2.3, while its z stays.
    const engine::Vector3 moved = PixelsToWorld(mouse) - PixelsToWorld(Mousevec3);
    pos += engine::Vector3(moved.x, moved.y, 0.0f);
    Mousevec3 = mouse;
    GetTransform()->SetPosition(pos);
}

void ItemFollowMouse::TriPointerEnter() {
    _isCanTri = true;
}

void ItemFollowMouse::TriPointerExit() {
    _isCanTri = false;
}

void ItemFollowMouse::PointerUp() {
    if (!_isCanTri) return;
    if (flow::Flowchart* flowchart = Flowchart.Get()) flowchart->SetBooleanVariable("IsCanTri", true);
    // Cleared even without a flowchart, so another release needs a fresh enter to count.
    _isCanTri = false;
}

}  // namespace game
