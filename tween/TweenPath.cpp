/*
 * Keeps the list of enabled paths that Tweener::Begin searches by name when a path tween starts.
 * Paths add themselves on enable and leave on disable, and the list holds references that can go
 * empty, which both steps clear out.
 */
#include "tween/TweenPath.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"

namespace tween {
namespace {

std::vector<engine::Ref<TweenPath>>& Registered() {
    static std::vector<engine::Ref<TweenPath>> paths;
    return paths;
}

}  // namespace

TB_REGISTER(TweenPath, engine::Component) {
    r.Field("pathName", &TweenPath::pathName);
    r.Field("nodes", &TweenPath::nodes);
}

const TweenPath* TweenPath::Find(std::string_view name) {
    const auto& paths = Registered();
    for (auto it = paths.rbegin(); it != paths.rend(); ++it)
        if (const TweenPath* path = it->Get(); path && path->pathName == name) return path;
    return nullptr;
}

void TweenPath::OnEnable() {
    auto& paths = Registered();
    std::erase_if(paths, [](const engine::Ref<TweenPath>& p) { return !p; });
    // Checked before this path is added, or it would find itself.
    if (Find(pathName))
        engine::Log::Warning("tween path \"" + pathName + "\" is defined twice; the later one is used");
    paths.emplace_back(this);
}

void TweenPath::OnDisable() {
    std::erase_if(Registered(), [this](const engine::Ref<TweenPath>& p) { return !p || p.Get() == this; });
}

}  // namespace tween
