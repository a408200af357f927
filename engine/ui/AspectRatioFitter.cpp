/*
 * Resizes each enabled fitter's rect from its parent's current size. Components join a shared list
 * in OnEnable and leave it in OnDisable, and ApplyAll walks that list, so the parent rects need
 * their sizes before it runs.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/RectTransform.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/Register.h"

namespace engine {

TB_REGISTER(AspectRatioFitter, Component) {
    r.Field("aspectMode", &AspectRatioFitter::aspectMode);
    r.Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void FieldCodec<AspectMode, void>::Read(AspectMode& out, const nlohmann::json& value, LoadContext& context) {
    static constexpr std::array<std::string_view, 2> kNames{"FitInParent", "EnvelopeParent"};
    ReadEnumByName(out, value, context, kNames, "aspect mode");
}

std::vector<AspectRatioFitter*>& AspectRatioFitter::EnabledList() {
    static std::vector<AspectRatioFitter*> fitters;
    return fitters;
}

void AspectRatioFitter::OnEnable() {
    EnabledList().push_back(this);
}

void AspectRatioFitter::OnDisable() {
    std::erase(EnabledList(), this);
}

void AspectRatioFitter::ApplyAll() {
    for (AspectRatioFitter* fitter : EnabledList()) fitter->Apply();
}

void AspectRatioFitter::Apply() {
    auto* self = dynamic_cast<RectTransform*>(GetTransform());
    const auto* parent = self ? dynamic_cast<const RectTransform*>(self->Parent()) : nullptr;
    // The negated comparison also rejects NaN, which a plain aspectRatio <= 0 test would let
    // through.
    if (!parent || !(aspectRatio > 0.0f) || !std::isfinite(aspectRatio)) return;
    const Vector2 room = parent->Size();
    if (room.x <= 0.0f || room.y <= 0.0f) return;
    // Wider than the parent's shape: the height decides when fitting, the width when covering.
    const bool wider = aspectRatio > room.x / room.y;
    // In a 1000 by 500 parent with ratio 1, wider is false: FitInParent goes by height and gives
    // 500 by 500, EnvelopeParent goes by width and gives 1000 by 1000.
    const bool byWidth = (aspectMode == AspectMode::FitInParent) == wider;
    const Vector2 size =
        byWidth ? Vector2(room.x, room.x / aspectRatio) : Vector2(room.y * aspectRatio, room.y);
    // With both anchors on one point, sizeDelta is the full size rather than a difference from the
    // parent's.
    self->anchorMin = self->anchorMax = {0.5f, 0.5f};
    self->anchoredPosition = {0.0f, 0.0f};
    self->sizeDelta = size;
}

}  // namespace engine
