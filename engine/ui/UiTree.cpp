/*
 * Walks the canvases in draw order and visits their active graphics, carrying the opacity, touch
 * blocking and clip box gathered on the way down. Draw and RaycastAll share this walk and differ
 * only in the visitor they pass. A graphic hit by a touch is therefore judged by the same groups
 * and masks that shape its drawing, and the hit order is the draw order reversed.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include <SDL_render.h>

#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

// Handed down by value, so what one node changes reaches its subtree but not its siblings. The
// clip corners count only while clipped is true.
struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Vector2 clipLow{0.0f};
    Vector2 clipHigh{0.0f};
};

// What the groups and masks on one object do to the state of its subtree.
void Apply(const GameObject& object, const glm::mat4& worldToScreen, WalkState& state) {
    if (const CanvasGroup* group =
            static_cast<const CanvasGroup*>(object.GetComponentWithRole(kCanvasGroupRole));
        group && group->Enabled()) {
        // Such a group replaces the inherited opacity and blocking, but the clip box from masks
        // above still applies.
        if (group->ignoreParentGroups) {
            state.alpha = group->alpha;
            state.blocksRaycasts = group->blocksRaycasts;
        } else {
            // Two nested groups at 0.5 leave 0.25.
            state.alpha *= group->alpha;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
    }
    if (const RectMask2D* mask = static_cast<const RectMask2D*>(object.GetComponentWithRole(kRectMaskRole));
        mask && mask->Enabled()) {
        const auto* rect = AsRectTransform(object.GetTransform());
        Vector2 low, high;
        if (rect && Graphic::ScreenBox(*rect, worldToScreen, low, high)) {
            // Nested masks keep only their common part.
            if (state.clipped) {
                low = glm::max(low, state.clipLow);
                high = glm::min(high, state.clipHigh);
            }
            state.clipped = true;
            state.clipLow = low;
            // Masks that do not overlap would give a negative size. Boxes 0 to 30 and 50 to 80
            // give low 50 and high 30, so high is raised to 50 and Draw skips the empty clip.
            state.clipHigh = glm::max(low, high);
        }
    }
}

// The state a canvas starts from: groups and masks on the objects above it.
WalkState StateAbove(const GameObject& object, const glm::mat4& worldToScreen) {
    static std::vector<const GameObject*> chain;
    chain.clear();
    for (const GameObject* above = object.Parent(); above; above = above->Parent()) chain.push_back(above);
    WalkState state;
    // Runs from the outermost object inwards, so a group that ignores its parents discards what is
    // above it and not what is below.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) Apply(**it, worldToScreen, state);
    return state;
}

template <class Visit>
void WalkNode(const GameObject& object, const Canvas& batchRoot, const glm::mat4& worldToScreen,
              WalkState state, Visit& visit) {
    // The batch root is exempt from this test; otherwise a canvas that overrides sorting would end
    // its own walk.
    if (const Canvas* canvas = static_cast<const Canvas*>(object.GetComponentWithRole(kCanvasRole));
        canvas && canvas != &batchRoot) {
        // A disabled canvas hides its tree; one that overrides sorting draws in its own turn.
        if (!canvas->Enabled() || canvas->overrideSorting) return;
    }
    Apply(object, worldToScreen, state);
    // A node's own graphics come before its children, so children are drawn over their parent and
    // later siblings over earlier ones.
    for (const auto& component : object.Components())
        if (component->HasRole(kGraphicRole) && component->IsActiveAndEnabled())
            visit(static_cast<Graphic&>(*component), state);
    for (const auto& child : object.Children())
        if (child->ActiveSelf()) WalkNode(*child, batchRoot, worldToScreen, state, visit);
}

template <class Visit>
void WalkAll(const glm::mat4& worldToScreen, Visit& visit) {
    static std::vector<Canvas*> batches;
    Canvas::BatchesInDrawOrder(batches);
    for (const Canvas* canvas : batches) {
        const GameObject& root = *canvas->GetGameObject();
        // WalkNode checks only each child's own active flag, so the objects above the root have to
        // be covered here.
        if (!root.ActiveInHierarchy()) continue;
        WalkNode(root, *canvas, worldToScreen, StateAbove(root, worldToScreen), visit);
    }
}

bool InsideClip(const WalkState& state, Vector2 point) {
    return !state.clipped || (point.x >= state.clipLow.x && point.x <= state.clipHigh.x &&
                              point.y >= state.clipLow.y && point.y <= state.clipHigh.y);
}

// The initialiser runs at static initialisation and adds the pass; the constant exists only to
// make it run.
[[maybe_unused]] const bool registered = [] {
    // Drawn over the world renderers (order 0).
    RenderSystem::AddPass(100, &UiTree::Draw);
    return true;
}();

}  // namespace

void UiTree::Draw(DrawBatch& batch) {
    Canvas::ForceUpdateCanvases();
    const glm::mat4 worldToScreen = Canvas::UiWorldToScreen();
    const glm::mat4 screenToPixels = RenderSystem::ScreenToTargetPixels();
    const int screenHeight = Platform::ScreenHeight();
    const int screenLeft = Platform::ScreenLeft();
    const int screenTop = Platform::ScreenTop();
    auto visit = [&](Graphic& graphic, const WalkState& state) {
        // Fully faded graphics are skipped before any mesh is built.
        if (state.alpha <= 0.0f) return;
        if (state.clipped) {
            // Clip boxes have their origin at the bottom left and SDL rectangles at the top left,
            // so the upper edge becomes the rectangle's y. With a screen height of 600 and
            // clipHigh.y at 450, that is 150 plus screenTop.
            const SDL_Rect clip{screenLeft + static_cast<int>(std::floor(state.clipLow.x)),
                                screenTop + static_cast<int>(std::floor(screenHeight - state.clipHigh.y)),
                                static_cast<int>(std::ceil(state.clipHigh.x - state.clipLow.x)),
                                static_cast<int>(std::ceil(state.clipHigh.y - state.clipLow.y))};
            if (clip.w <= 0 || clip.h <= 0) return;
            batch.SetClip(clip);
        } else {
            batch.SetClip(std::nullopt);
        }
        graphic.Draw(batch, worldToScreen, screenToPixels, state.alpha);
    };
    WalkAll(worldToScreen, visit);
    // Keeps the last graphic's mask from cutting whatever is added to the batch next.
    batch.SetClip(std::nullopt);
}

// Opacity is not tested, so a graphic faded to nothing still catches touches unless a group stops
// blocking them.
void UiTree::RaycastAll(Vector2 screen, std::vector<Graphic*>& out) {
    out.clear();
    const glm::mat4 worldToScreen = Canvas::UiWorldToScreen();
    auto visit = [&](Graphic& graphic, const WalkState& state) {
        if (graphic.raycastTarget && state.blocksRaycasts && InsideClip(state, screen) &&
            graphic.ContainsScreenPoint(screen, worldToScreen))
            out.push_back(&graphic);
    };
    WalkAll(worldToScreen, visit);
    // The walk goes from back to front, so reversing puts the topmost graphic first, which Raycast
    // relies on.
    std::reverse(out.begin(), out.end());
}

Graphic* UiTree::Raycast(Vector2 screen) {
    static std::vector<Graphic*> hits;
    RaycastAll(screen, hits);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
