// Base of the framework's plain singletons: T derives from QBSingleton<T> and is reached as T::SP().
// The instance is created with T's parameterless constructor on the first call of SP(), exactly
// once per process (thread-safe static initialisation), and is never destroyed.
//     class ChannelManager : public Quenby::QBSingleton<ChannelManager> { ... };
//     ChannelManager::SP().Init(path);
// A T with a private constructor declares `friend class Quenby::QBSingleton<T>;`.
#pragma once

namespace Quenby {

template <class T>
class QBSingleton {
  public:
    static T& SP() {
        // Leaked on purpose: it outlives every static that might still use it at exit.
        static T* const instance = new T();
        return *instance;
    }

  protected:
    QBSingleton() = default;
    QBSingleton(const QBSingleton&) = delete;
    QBSingleton& operator=(const QBSingleton&) = delete;
};

}  // namespace Quenby
