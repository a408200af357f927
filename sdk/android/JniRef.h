// Owning handles for JNI references: a local reference dies with its scope, a global one
// (needed for anything kept across calls or shared between threads) with its owner.
#pragma once

#include <jni.h>

#include <utility>

#include "sdk/android/Jni.h"

namespace QBPluginSDK::Android {

template <class T = jobject>
class LocalRef {
  public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T object) : env_(env), object_(object) {}
    ~LocalRef() { Reset(); }
    LocalRef(LocalRef&& other) noexcept
        : env_(std::exchange(other.env_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        if (this != &other) {
            Reset();
            env_ = std::exchange(other.env_, nullptr);
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;

    T Get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    void Reset() {
        if (env_ && object_) env_->DeleteLocalRef(object_);
        object_ = nullptr;
    }

  private:
    JNIEnv* env_ = nullptr;
    T object_ = nullptr;
};

template <class T = jobject>
class GlobalRef {
  public:
    GlobalRef() = default;
    // Takes a new global reference to `object` (which may be a local reference).
    GlobalRef(JNIEnv* env, T object)
        : object_(object ? static_cast<T>(env->NewGlobalRef(object)) : nullptr) {}
    ~GlobalRef() { Reset(); }
    GlobalRef(GlobalRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    GlobalRef& operator=(GlobalRef&& other) noexcept {
        if (this != &other) {
            Reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    GlobalRef(const GlobalRef&) = delete;
    GlobalRef& operator=(const GlobalRef&) = delete;

    T Get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    // Global references may be released from any attached thread.
    void Reset() {
        if (object_) {
            if (JNIEnv* env = Jni::Env()) env->DeleteGlobalRef(object_);
        }
        object_ = nullptr;
    }

  private:
    T object_ = nullptr;
};

// Local references made inside it are released when it ends, however many were made.
class LocalFrame {
  public:
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == JNI_OK) {}
    ~LocalFrame() {
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

  private:
    JNIEnv* env_;
    bool pushed_;
};

}  // namespace QBPluginSDK::Android
