/*
 * Moves its object to a pressed point and replays an animation there. Start finds the animator
 * that UpdateClickAni later uses; without one the object still moves but nothing plays.
 */
#include "ui/ClickAnim.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"

namespace game {

TB_REGISTER(ClickAnim, engine::Component) {
    r.Method("IsPlayEnd", &ClickAnim::IsPlayEnd);
}

void ClickAnim::Start() {
    mAnimator = GetComponent<engine::Animator>();
}

void ClickAnim::UpdateClickAni() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector3 screen = engine::Input::MousePosition();
    mousePos = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // Depth is set to 0, so the effect stays in that plane whatever depth the conversion gives.
    GetTransform()->SetPosition({mousePos.x, mousePos.y, 0.0f});
    // A tap during a running ripple restarts it here.
    if (mAnimator) mAnimator->Play("ClickAnim", 0, 0.0f);
}

}  // namespace game
