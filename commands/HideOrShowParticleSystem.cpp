/*
 * Switches a UI group through the alpha and touch blocking of its canvas group, without switching
 * the object itself off.
 */
#include "commands/HideOrShowParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/Menu.h"
#include "game/GameFacade.h"

namespace game {

TB_REGISTER(HideOrShowParticleSystem, flow::Command) {
    r.Field("UI", &HideOrShowParticleSystem::UI);
    r.Field("IsShow", &HideOrShowParticleSystem::IsShow);
    r.Field("NeedAlpha", &HideOrShowParticleSystem::NeedAlpha);
    r.Field("NeedRaycasts", &HideOrShowParticleSystem::NeedRaycasts);
}
FLOW_MENU(HideOrShowParticleSystem, flow::MenuKind::Command, "UI", "HideOrShowParticleSystem",
          "显示或隐藏UI界面，物体需要有CanvasGroup组件")

void HideOrShowParticleSystem::OnEnter() {
    engine::Transform* ui = UI.Get();
    engine::CanvasGroup* group = ui ? ui->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) {
        engine::Log::Error((ui ? ui->Name() : std::string()) + "物体CanvasGroup组件为空");
        return;
    }
    if (IsShow) {
        // The block is asked for before the group turns visible; without a facade the group is
        // still shown.
        if (ui->Name() == "DoorTri")
            if (GameFacade* facade = GameFacade::Instance()) facade->BlockStartExecution("KaiMenClip");
        group->alpha = 1.0f;
        group->blocksRaycasts = true;
    } else {
        // The two Need flags count only here, and apart from each other: NeedAlpha true with
        // NeedRaycasts false leaves the group visible at alpha 1 while touches are no longer
        // blocked by it.
        group->blocksRaycasts = NeedRaycasts;
        group->alpha = NeedAlpha ? 1.0f : 0.0f;
    }
    Continue();
}

std::string HideOrShowParticleSystem::GetSummary() const {
    if (!UI) return "Error: No target UI specified";
    return UI->Name() + (IsShow ? " : 显示" : "：隐藏");
}

}  // namespace game
