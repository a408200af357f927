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
}

std::vector<Renderer*>& Renderer::EnabledList() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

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
    std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayerID != b->sortingLayerID) return a->sortingLayerID < b->sortingLayerID;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->GetTransform()->Position().z > b->GetTransform()->Position().z;
    });
}

}  // namespace engine
