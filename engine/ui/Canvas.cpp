/*
 * Places top-level canvases against the main camera or the screen, and works out which canvases
 * draw and in what order. Enabled canvases share one list, which both the layout pass and
 * BatchesInDrawOrder walk. ForceUpdateCanvases runs layout from the outside in: canvas rects, then
 * aspect ratio fitters, then layout groups. Nested canvases find their place by walking up through
 * parent objects to the next enabled canvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

// Sibling indices from the scene root down: comparing them orders objects as the hierarchy does.
void HierarchyPath(const GameObject* object, std::vector<int>& out) {
    out.clear();
    for (const GameObject* current = object; current; current = current->Parent())
        out.push_back(current->GetTransform()->GetSiblingIndex());
    std::reverse(out.begin(), out.end());
}

}  // namespace

TB_REGISTER(Canvas, Component) {
    r.Field("sortingOrder", &Canvas::sortingOrder);
    r.Field("overrideSorting", &Canvas::overrideSorting);
    r.Field("planeDistance", &Canvas::planeDistance);
}

std::vector<Canvas*>& Canvas::EnabledList() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

void Canvas::OnEnable() {
    EnabledList().push_back(this);
    // Lays out at once, so the rect is usable before the next full layout pass.
    UpdateLayout();
}

void Canvas::OnDisable() {
    std::erase(EnabledList(), this);
}

RectTransform* Canvas::GetRectTransform() const {
    return AsRectTransform(GetTransform());
}

bool Canvas::IsRootCanvas() const {
    for (const GameObject* above = GetGameObject()->Parent(); above; above = above->Parent())
        if (const Canvas* canvas = static_cast<const Canvas*>(above->GetComponentWithRole(kCanvasRole));
            canvas && canvas->Enabled())
            return false;
    return true;
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    // The nearest enabled canvas above decides, and the call repeats from there, so the search
    // ends at the first override or at the root canvas.
    for (const GameObject* above = GetGameObject()->Parent(); above; above = above->Parent())
        if (const Canvas* canvas = static_cast<const Canvas*>(above->GetComponentWithRole(kCanvasRole));
            canvas && canvas->Enabled())
            return canvas->EffectiveSortingOrder();
    return sortingOrder;
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (!scaler) return 1.0f;
    return scaler->ScaleFactorFor(static_cast<float>(Platform::ScreenWidth()),
                                  static_cast<float>(Platform::ScreenHeight()));
}

void Canvas::UpdateLayout() {
    RectTransform* rect = GetRectTransform();
    // Only a canvas at the top of the object tree is placed; others follow their parents.
    if (!rect || AsRectTransform(rect->Parent()) || !IsRootCanvas()) return;
    const float scale = ScaleFactor();
    const float width = static_cast<float>(Platform::ScreenWidth());
    const float height = static_cast<float>(Platform::ScreenHeight());
    rect->pivot = {0.5f, 0.5f};
    // The rect is in canvas units and the scale set below turns them into pixels: on a screen 1080
    // pixels wide at scale 0.5 it is 2160 units wide.
    rect->sizeDelta = {width / scale, height / scale};
    Transform* parent = rect->Parent();
    if (const Camera* camera = Camera::Main()) {
        const Transform* eye = camera->GetTransform();
        // World units per pixel times pixels per canvas unit: 0.01 at scale 2 makes each canvas
        // unit 0.02 world units.
        const float unitsPerCanvasUnit = camera->WorldUnitsPerPixel() * scale;
        rect->SetPosition(eye->TransformPoint({0.0f, 0.0f, planeDistance}));
        rect->SetRotation(eye->Rotation());
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        // Dividing by the parent's world scale cancels it, so the canvas keeps its size under a
        // scaled parent.
        rect->SetLocalScale(Vector3(unitsPerCanvasUnit) / parentScale);
    } else {
        // The pivot is the centre, so half the screen size makes the canvas span from 0 to the
        // screen size on both axes.
        rect->SetPosition({width * 0.5f, height * 0.5f, 0.0f});
        rect->SetRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        rect->SetLocalScale(Vector3(scale) / parentScale);
    }
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : EnabledList()) canvas->UpdateLayout();
    AspectRatioFitter::ApplyAll();
    LayoutGroup::RebuildAll();
}

glm::mat4 Canvas::UiWorldToScreen() {
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreenMatrix() : glm::mat4(1.0f);
}

void Canvas::BatchesInDrawOrder(std::vector<Canvas*>& out) {
    struct Entry {
        int order = 0;
        std::vector<int> path;
        Canvas* canvas = nullptr;
    };
    // Entries outlive the call so their path vectors keep their memory; only the first count
    // entries belong to this call, and the rest are stale.
    static std::vector<Entry> entries;
    std::size_t count = 0;
    for (Canvas* canvas : EnabledList()) {
        if (!canvas->DrawsOwnBatch()) continue;
        if (entries.size() <= count) entries.emplace_back();
        Entry& entry = entries[count++];
        entry.order = canvas->EffectiveSortingOrder();
        HierarchyPath(canvas->GetGameObject(), entry.path);
        entry.canvas = canvas;
    }
    std::sort(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count),
              [](const Entry& a, const Entry& b) {
                  // Paths compare element by element, and a shorter prefix comes first: {0} before
                  // {0, 2} before {1}. At equal order a parent canvas therefore draws before one
                  // nested in it.
                  return a.order != b.order ? a.order < b.order : a.path < b.path;
              });
    out.clear();
    for (std::size_t i = 0; i < count; ++i) out.push_back(entries[i].canvas);
}

}  // namespace engine
