/*
 * Turns an argument into log text by letting std::visit pick the overload for the type it
 * currently holds.
 */
#include "engine/reflect/Arg.h"

#include "engine/core/GameObject.h"

namespace engine {

std::string DescribeArg(const Arg& arg) {
    // Every alternative of Arg needs an overload that accepts it, or the visit does not compile.
    struct Describe {
        std::string operator()(std::monostate) const { return "(none)"; }
        // Quotes keep the text "3" distinct from the number 3.
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(int i) const { return std::to_string(i); }
        // std::to_string prints six decimals, so 0.5 becomes 0.500000.
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(const Ref<GameObject>& g) const {
            return g ? "object " + g->Name() : "(null object)";
        }
        std::string operator()(const Ref<Component>& c) const {
            return c ? "component on " + c->GetGameObject()->Name() : "(null component)";
        }
        std::string operator()(const Sprite* s) const { return s ? "sprite" : "(null sprite)"; }
        std::string operator()(const AudioClip* a) const { return a ? "audio clip" : "(null clip)"; }
    };
    return std::visit(Describe{}, arg);
}

}  // namespace engine
