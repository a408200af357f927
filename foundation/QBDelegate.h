// A comparable callback: an owner object plus either one of its member functions or a stable key.
//
// The event manager and the scheduler find a registration again by "the same method on the same
// object", so a bare std::function will not do. Two delegates are equal when they have the same
// owner (by address) and the same member function, or the same owner and the same key.
//
// Binding a member function (the usual case, no allocation):
//     void AdsUnit::_timerLoadAds(float dlt);
//     Quenby::QBLoopHandler tick(this, &AdsUnit::_timerLoadAds);
//     void QbSdk::OnVideoOver(const std::string& tag, const Quenby::QBArgs& args);
//     Quenby::QBEventHandler over(this, &QbSdk::OnVideoOver);
// Binding any callable under a key of the owner's choosing (the key stands for the method):
//     Quenby::QBLoopHandler step(this, "step", [this](float dlt) { Step(dlt); });
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

namespace Quenby {

template <class... Args>
class QBDelegate {
  public:
    // Empty: calls nothing, equal only to other empty delegates.
    QBDelegate() = default;

    template <class T>
    QBDelegate(T* owner, void (T::*method)(Args...)) : owner_(owner), ownerType_(&typeid(T)) {
        static_assert(sizeof(method) <= kMethodBytes, "member function pointer larger than expected");
        std::memcpy(method_.data(), &method, sizeof(method));
        invoker_ = &CallMember<T>;
    }

    QBDelegate(const void* owner, std::string key, std::function<void(Args...)> callable)
        : owner_(owner), key_(std::move(key)), callable_(std::move(callable)) {}

    void operator()(Args... args) const {
        if (invoker_) {
            invoker_(*this, args...);
        } else if (callable_) {
            callable_(args...);
        }
    }

    explicit operator bool() const { return invoker_ != nullptr || static_cast<bool>(callable_); }

    // The owner's address: the object identity the delegate was bound to.
    const void* Owner() const { return owner_; }

    // Bound to the same object: the same address seen as the same type.
    bool SameOwner(const QBDelegate& other) const {
        return owner_ == other.owner_ && SameType(ownerType_, other.ownerType_);
    }

    bool operator==(const QBDelegate& other) const {
        return owner_ == other.owner_ && SameType(ownerType_, other.ownerType_) && method_ == other.method_ &&
               key_ == other.key_;
    }

  private:
    // Member function pointers are two words on the Itanium ABI; room to spare for others.
    static constexpr std::size_t kMethodBytes = 3 * sizeof(void*);
    using Invoker = void (*)(const QBDelegate&, Args...);

    template <class T>
    static void CallMember(const QBDelegate& self, Args... args) {
        void (T::*method)(Args...) = nullptr;
        std::memcpy(&method, self.method_.data(), sizeof(method));
        // The owner was bound as a non-const T*, so giving its constness back is well defined.
        T* owner = static_cast<T*>(const_cast<void*>(self.owner_));
        (owner->*method)(args...);
    }

    static bool SameType(const std::type_info* a, const std::type_info* b) {
        return a == b || (a != nullptr && b != nullptr && *a == *b);
    }

    const void* owner_ = nullptr;
    const std::type_info* ownerType_ = nullptr;
    std::array<unsigned char, kMethodBytes> method_{};
    Invoker invoker_ = nullptr;
    std::string key_;
    std::function<void(Args...)> callable_;
};

}  // namespace Quenby
