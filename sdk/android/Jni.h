// The process's Java VM and the helpers every Java call of the bridge goes through.
// The VM is handed over once: by JNI_OnLoad when the app loads the game's library on a device,
// by the embedded VM in tests. A thread attached from native code sees only the system class
// loader, so the app's class loader is kept and every class is looked up through it.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace QBPluginSDK::Android {

// A Java exception raised by a call of the bridge, carried to the engine-side caller.
class JavaException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Jni {
  public:
    static void SetVM(JavaVM* vm);
    static JavaVM* VM();

    // Looks every class up through `loader` from now on (null: the calling thread's own
    // lookup again); a global reference is kept.
    static void UseClassLoader(JNIEnv* env, jobject loader);
    // The class loader of the class `className` if the calling thread finds it, else the
    // thread's context class loader; null when neither exists. Clears what the lookup raised.
    static jobject AppClassLoader(JNIEnv* env, std::string_view className);

    // The calling thread's environment; a native thread is attached on first use and
    // detached when it ends. Null when no VM was set.
    static JNIEnv* Env();
    // Env(), or JavaException when there is no VM.
    static JNIEnv* RequireEnv();

    // A pending Java exception is cleared and thrown as JavaException with its text.
    static void ThrowIfPending(JNIEnv* env);

    // Java strings are UTF-16: going through it (not modified UTF-8) keeps characters
    // outside the basic plane, such as emoji, intact.
    static jstring NewString(JNIEnv* env, std::string_view utf8);
    static std::string ToUtf8(JNIEnv* env, jstring text);

    // Class by its dotted or slashed name as a new local reference, through the kept class
    // loader when there is one; JavaException if absent.
    static jclass FindClass(JNIEnv* env, std::string_view name);
    // "a.b.C" → "a/b/C".
    static std::string SlashedName(std::string_view dottedName);

    // An instance or static method by name and JNI signature; JavaException if absent.
    static jmethodID GetMethod(JNIEnv* env, jclass owner, const char* name, const char* signature);
    static jmethodID GetStaticMethod(JNIEnv* env, jclass owner, const char* name, const char* signature);
    // A public static method by name and parameter classes, whatever class it returns
    // (the native SDK does not fix the classes of the objects its inits return).
    static jmethodID GetStaticMethodByParameters(JNIEnv* env, jclass owner, const char* name,
                                                 std::initializer_list<jclass> parameterClasses);
    // The class object of Java's primitive float.
    static jclass FloatType(JNIEnv* env);
};

// One argument of a Call…MethodA call (the array form avoids varargs float promotion).
inline jvalue JArg(jobject value) {
    jvalue v{};
    v.l = value;
    return v;
}
inline jvalue JArg(jint value) {
    jvalue v{};
    v.i = value;
    return v;
}
inline jvalue JArg(jfloat value) {
    jvalue v{};
    v.f = value;
    return v;
}

}  // namespace QBPluginSDK::Android
