#include "engine/physics/TopmostOrder.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Sibling indices from the scene root down to the object; deeper trees than this are cut,
// which only blurs the order between very deep cousins.
struct HierarchyPath {
    std::array<int, 32> index{};
    int depth = 0;
};

int IndexAmong(const std::vector<std::unique_ptr<GameObject>>& list, const GameObject* object) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == object) return static_cast<int>(i);
    return 0;
}

HierarchyPath PathOf(const GameObject* object) {
    std::array<int, 64> reversed{};
    int depth = 0;
    for (; object && depth < static_cast<int>(reversed.size()); object = object->Parent())
        reversed[depth++] = object->Parent() ? IndexAmong(object->Parent()->Children(), object)
                                             : IndexAmong(Scene::Active().Roots(), object);
    HierarchyPath path;
    path.depth = std::min(depth, static_cast<int>(path.index.size()));
    for (int i = 0; i < path.depth; ++i) path.index[i] = reversed[depth - 1 - i];
    return path;
}

// True when `a` comes after `b` in a depth-first walk: a later sibling, or a descendant.
bool LaterInHierarchy(const HierarchyPath& a, const HierarchyPath& b) {
    const int common = std::min(a.depth, b.depth);
    for (int i = 0; i < common; ++i)
        if (a.index[i] != b.index[i]) return a.index[i] > b.index[i];
    return a.depth > b.depth;
}

}  // namespace

void SortTopmostFirst(std::vector<Collider2D*>& colliders) {
    if (colliders.size() < 2) return;
    struct Keyed {
        Collider2D* collider;
        int layer;
        int order;
        float z;
        HierarchyPath path;
        std::size_t index;
    };
    // Reused, and ties broken by the original place instead of a stable sort's buffer: a point
    // query runs for every pointer move and must not allocate.
    static std::vector<Keyed> keyed;
    keyed.clear();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider2D* collider = colliders[i];
        const Renderer* renderer = collider->GetComponent<Renderer>();
        const bool drawn = renderer && renderer->IsActiveAndEnabled();
        keyed.push_back({collider, drawn ? renderer->sortingLayerID : 0, drawn ? renderer->sortingOrder : 0,
                         collider->GetTransform()->Position().z, PathOf(collider->GetGameObject()), i});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        if (a.z != b.z) return a.z < b.z;
        if (LaterInHierarchy(a.path, b.path)) return true;
        if (LaterInHierarchy(b.path, a.path)) return false;
        return a.index < b.index;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].collider;
}

}  // namespace engine
