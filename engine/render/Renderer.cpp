/*
 * Keeps the shared list of enabled renderers and puts renderers into drawing order. OnEnable and
 * OnDisable edit the one list behind EnabledList, and Enabled exposes it read-only. SortForDrawing
 * reorders whatever vector it is handed, so a caller copies the enabled list first and the list
 * itself stays in enabling order.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Material.h"

namespace engine {

TB_REGISTER(Renderer, Component) {
    r.Field("sortingLayerID", &Renderer::sortingLayerID);
    r.Field("sortingOrder", &Renderer::sortingOrder);
    r.Field("materialColor", &Renderer::materialColor);
    r.Field("material", &Renderer::material);
    r.Field("drawOverCanvases", &Renderer::drawOverCanvases);
}

std::vector<Renderer*>& Renderer::EnabledList() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

// Returns the live list, not a snapshot: enabling or disabling a renderer while iterating over it
// invalidates the iteration.
const std::vector<Renderer*>& Renderer::Enabled() {
    return EnabledList();
}

void Renderer::OnEnable() {
    EnabledList().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(EnabledList(), this);
}

void Renderer::SortForDrawing(std::vector<Renderer*>& renderers) {
    struct Entry {
        int layer;
        int order;
        float z;
        std::size_t index;
        Renderer* renderer;
    };
    // Keys computed once per renderer (a world z walks the hierarchy); equal keys keep their
    // order, without the temporary buffer a stable sort would allocate every frame.
    static std::vector<Entry> entries;
    // Clearing keeps the capacity, so later frames reuse the storage. Being static, it is shared
    // by all calls, which must not overlap.
    entries.clear();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Renderer* r = renderers[i];
        entries.push_back({r->sortingLayerID, r->sortingOrder, r->GetTransform()->Position().z, i, r});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        // The original position makes every key unique, which is what lets an unstable sort keep
        // ties in order.
        return a.index < b.index;
    });
    for (std::size_t i = 0; i < entries.size(); ++i) renderers[i] = entries[i].renderer;
}

}  // namespace engine
