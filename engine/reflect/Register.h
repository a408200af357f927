// TB_REGISTER: describes a component type in its source file. Include only in source files.
#pragma once

#include <string>
#include <type_traits>

#include "engine/reflect/FieldCodec.h"

namespace engine {

namespace detail {

// Converts a call argument to a method's parameter type; false when it cannot.
template <class P>
bool ConvertArg(const Arg& arg, P& out) {
    using T = std::remove_cvref_t<P>;
    // One branch is compiled for each parameter type, and it accepts only the Arg alternatives it
    // names: a bool parameter refuses an int, for example. An empty Arg matches none of them, so a
    // method with a parameter refuses it. `out` is written only when the result is true.
    if constexpr (std::is_same_v<T, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return out = *s, true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return out = *b, true;
    } else if constexpr (std::is_same_v<T, int>) {
        if (auto* i = std::get_if<int>(&arg)) return out = *i, true;
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto* f = std::get_if<float>(&arg)) return out = *f, true;
        // Scene data written as 3 is stored as an int, so a float parameter has to accept it and
        // gets 3.0f. The reverse is refused: an int parameter does not take 3.5.
        if (auto* i = std::get_if<int>(&arg)) return out = static_cast<float>(*i), true;
    } else if constexpr (std::is_same_v<T, GameObject*>) {
        if (auto* g = std::get_if<Ref<GameObject>>(&arg)) return out = g->Get(), true;
        // A component stands for the object it sits on. A null reference still counts as
        // converted, so the method is called with nullptr.
        if (auto* c = std::get_if<Ref<Component>>(&arg))
            return out = *c ? (*c)->GetGameObject() : nullptr, true;
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
        using C = std::remove_pointer_t<T>;
        // A component of another type becomes nullptr and the conversion still succeeds, so
        // methods with a component parameter must expect null.
        if (auto* c = std::get_if<Ref<Component>>(&arg)) return out = dynamic_cast<C*>(c->Get()), true;
        // Given an object, takes its component of type C, or null when the reference is empty.
        if (auto* g = std::get_if<Ref<GameObject>>(&arg))
            return out = *g ? (*g)->GetComponent<C>() : nullptr, true;
    } else if constexpr (std::is_same_v<T, const Sprite*> || std::is_same_v<T, const AudioClip*>) {
        if (auto* a = std::get_if<T>(&arg)) return out = *a, true;
    } else {
        // The condition depends on T, so it fails only when this branch is really chosen for a
        // parameter type, not whenever the header is included.
        static_assert(sizeof(T) == 0, "unsupported parameter type for a method called by name");
    }
    return false;
}

}  // namespace detail

// Fills the TypeInfo of T through chained calls, each appending to or setting a part of it. The
// stored functions take a plain Component and static_cast it to T without a check, so they may be
// run only on a T or a class derived from it.
template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // C is deduced apart from T because a pointer to an inherited member has the base class's
    // type. F selects the FieldCodec at compile time, so a field whose type has no codec does not
    // build.
    template <class C, class F>
    TypeBuilder& Field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(FieldInfo{name,
                                         [member](Component& c, const nlohmann::json& v, LoadContext& ctx) {
                                             FieldCodec<F>::Read(static_cast<T&>(c).*member, v, ctx);
                                         },
                                         [member](Component& to, const Component& from, const CloneMap& map) {
                                             FieldCodec<F>::Copy(static_cast<T&>(to).*member,
                                                                 static_cast<const T&>(from).*member, map);
                                         }});
        return *this;
    }

    // Chosen for methods without a parameter: the argument is ignored, the call always counts as
    // accepted, and the method's return value is dropped.
    template <class C, class R>
    TypeBuilder& Method(const char* name, R (C::*method)()) {
        info_.methods.push_back({name, [method](Component& c, const Arg&) {
                                     (static_cast<T&>(c).*method)();
                                     return true;
                                 }});
        return *this;
    }

    template <class C, class R, class P>
    TypeBuilder& Method(const char* name, R (C::*method)(P)) {
        info_.methods.push_back({name, [method](Component& c, const Arg& arg) {
                                     // The converted argument lives in this local, stripped of
                                     // const and reference, so a method taking const std::string&
                                     // is bound to a string that lasts only for the call.
                                     std::remove_cvref_t<P> value{};
                                     // The method is not run when the conversion fails; CallMethod
                                     // turns this false into a warning.
                                     if (!detail::ConvertArg(arg, value)) return false;
                                     (static_cast<T&>(c).*method)(value);
                                     return true;
                                 }});
        return *this;
    }

    // A second call replaces both the reader and the list of extra keys, while Field and Method
    // add to what is there.
    TypeBuilder& CustomRead(std::function<void(T&, const nlohmann::json&, LoadContext&)> read,
                            std::vector<std::string> extraKeys) {
        info_.customRead = [read](Component& c, const nlohmann::json& v, LoadContext& ctx) {
            read(static_cast<T&>(c), v, ctx);
        };
        info_.extraKeys = std::move(extraKeys);
        return *this;
    }

    TypeBuilder& CustomCopy(std::function<void(T& to, const T& from, const CloneMap&)> copy) {
        info_.customCopy = [copy](Component& to, const Component& from, const CloneMap& map) {
            copy(static_cast<T&>(to), static_cast<const T&>(from), map);
        };
        return *this;
    }

  private:
    TypeInfo& info_;
};

// Creates the registry entry, then lets `describe` fill it. TB_REGISTER obtains `base` from the
// base's StaticType(), so a base type is registered before the types derived from it.
template <class T>
TypeInfo& DefineType(const char* name, const TypeInfo& base, void (*describe)(TypeBuilder<T>&)) {
    TypeInfo& info = TypeRegistry::Define(name, base.name);
    // An abstract class cannot be created with new, so its factory stays empty and must be tested
    // before use.
    if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.frameSteps = FrameStepsOf<T>();
    TypeBuilder<T> builder(info);
    describe(builder);
    return info;
}

}  // namespace engine

// Registers Class (declared with TB_COMPONENT) with base type Base; the block that follows
// describes its fields and methods through `r`. Use inside the class's namespace.
#define TB_REGISTER(Class, Base)                                                           \
    static void TbDescribe_##Class(::engine::TypeBuilder<Class>& r);                       \
    const ::engine::TypeInfo& Class::StaticType() {                                        \
        static const ::engine::TypeInfo& info =                                            \
            ::engine::DefineType<Class>(#Class, Base::StaticType(), &TbDescribe_##Class);  \
        return info;                                                                       \
    }                                                                                      \
    const ::engine::TypeInfo& Class::Type() const {                                        \
        return StaticType();                                                               \
    }                                                                                      \
    [[maybe_unused]] static const bool tbRegistered_##Class = (Class::StaticType(), true); \
    static void TbDescribe_##Class([[maybe_unused]] ::engine::TypeBuilder<Class>& r)
