/*
 * Connects native threads to the Java VM and wraps the JNI calls the bridge needs for strings,
 * class lookup, method ids and exceptions. SetVM has to come first, because Env returns null
 * without a VM; UseClassLoader then redirects FindClass to the given loader on all threads. The
 * lookups that throw go through ThrowIfPending, which turns a Java exception into a C++ one and
 * leaves nothing pending. Strings cross as UTF-16 in both directions, with malformed input
 * replaced rather than rejected. The VM pointer and loader cache are process-wide, while the
 * attachment record belongs to one thread.
 */
#include "sdk/android/Jni.h"

#include <atomic>
#include <utility>

#include "sdk/android/JniRef.h"

namespace QBPluginSDK::Android {
namespace {

std::atomic<JavaVM*> javaVM{nullptr};

// The app's class loader and its loadClass method; set once at start-up, before any thread
// of the native SDK can call in.
struct ClassLoaderCache {
    jobject loader = nullptr;  // a global reference
    jmethodID loadClass = nullptr;
};
ClassLoaderCache classLoader;

std::string DottedName(std::string_view name) {
    std::string result(name);
    for (char& c : result)
        if (c == '/') c = '.';
    return result;
}

// Detaches, when the thread ends, a thread that Env() attached.
struct ThreadAttachment {
    // Null for a thread that Env() did not attach; the destructor then leaves that thread alone.
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment attachment;

// Characters above 0xFFFF need two units: U+1F600 leaves 0xF600 after the subtraction, whose top
// bits 0x3D give 0xD83D and low ten bits 0x200 give 0xDE00.
void AppendUtf16(std::u16string& out, char32_t code) {
    if (code >= 0x10000) {
        code -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(code));
    }
}

// The lead byte fixes the sequence length, then each continuation byte shifts in six bits: E2 82
// AC starts as 0x02, becomes 0x82 and ends as 0x20AC, the euro sign.
std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        }
        // The length test comes first, so a sequence cut off by the end of the text is rejected
        // without reading past it.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // The shortest form only, and no surrogate halves: anything else is not UTF-8.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, below the 0x80 that a two-byte sequence must reach, so it is
        // refused.
        if (valid && (code < kSmallest[length] || (code >= 0xD800 && code < 0xE000))) valid = false;
        if (!valid || code > 0x10FFFF) {
            // A broken sequence becomes one replacement character instead of garbage.
            out.push_back(u'\uFFFD');
            // Moves on by one byte, not by the claimed length, so an intact character after a
            // broken lead survives: C3 41 gives the replacement and then 'A'.
            ++i;
            continue;
        }
        AppendUtf16(out, code);
        i += length;
    }
    return out;
}

// Each continuation byte carries six bits: U+00E9 splits into 3 and 0x29 and is written as C3 A9.
// Surrogates are not checked here; Utf16ToUtf8 replaces them beforehand.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Joins surrogate pairs before encoding: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A
// half without its partner becomes U+FFFD, since UTF-8 has no form for it.
std::string Utf16ToUtf8(const jchar* chars, jsize length) {
    std::string out;
    out.reserve(static_cast<std::size_t>(length));
    for (jsize i = 0; i < length; ++i) {
        char32_t code = chars[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < length && chars[i + 1] >= 0xDC00 &&
            chars[i + 1] < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code < 0xE000) {
            code = 0xFFFD;
        }
        AppendUtf8(out, code);
    }
    return out;
}

}  // namespace

void Jni::SetVM(JavaVM* vm) {
    javaVM = vm;
}

JavaVM* Jni::VM() {
    return javaVM;
}

JNIEnv* Jni::Env() {
    JavaVM* vm = javaVM;
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    // Recorded only for a thread attached just above, so threads that Java started are not
    // detached from here.
    attachment.vm = vm;
    return static_cast<JNIEnv*>(env);
}

JNIEnv* Jni::RequireEnv() {
    JNIEnv* env = Env();
    if (!env) throw JavaException("no Java VM is available to this thread");
    return env;
}

void Jni::ThrowIfPending(JNIEnv* env) {
    if (!env->ExceptionCheck()) return;
    LocalRef<jthrowable> error(env, env->ExceptionOccurred());
    // Has to happen before the lookups below, as JNI forbids most calls while an exception is
    // pending; the reference taken above keeps the throwable for its text.
    env->ExceptionClear();
    std::string text = "Java exception";
    // Uses the raw env->FindClass, because Jni::FindClass itself calls ThrowIfPending and could
    // lead back here.
    LocalRef<jclass> throwableClass(env, env->FindClass("java/lang/Throwable"));
    if (throwableClass) {
        jmethodID toString = env->GetMethodID(throwableClass.Get(), "toString", "()Ljava/lang/String;");
        if (toString) {
            LocalRef<jstring> message(env,
                                      static_cast<jstring>(env->CallObjectMethod(error.Get(), toString)));
            if (!env->ExceptionCheck() && message) text = ToUtf8(env, message.Get());
        }
    }
    // Whatever went wrong while describing it must not stay pending.
    env->ExceptionClear();
    throw JavaException(text);
}

jstring Jni::NewString(JNIEnv* env, std::string_view utf8) {
    const std::u16string utf16 = Utf8ToUtf16(utf8);
    // The length is passed explicitly, so text with embedded zeros stays whole. The result is a
    // new local reference for the caller to release.
    jstring result =
        env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    ThrowIfPending(env);
    return result;
}

std::string Jni::ToUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        ThrowIfPending(env);
        return {};
    }
    std::string result = Utf16ToUtf8(chars, length);
    env->ReleaseStringChars(text, chars);
    return result;
}

void Jni::UseClassLoader(JNIEnv* env, jobject loader) {
    // The cache is emptied before the lookups below, so FindClass takes the thread's own route
    // instead of the old loader. The new loader is stored last, once loadClass is known; if a
    // lookup throws, the cache stays empty and FindClass keeps using the thread's route.
    jobject previous = std::exchange(classLoader.loader, nullptr);
    classLoader.loadClass = nullptr;
    if (previous) env->DeleteGlobalRef(previous);
    if (!loader) return;
    LocalRef<jclass> loaderClass(env, FindClass(env, "java/lang/ClassLoader"));
    classLoader.loadClass =
        GetMethod(env, loaderClass.Get(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    classLoader.loader = env->NewGlobalRef(loader);
}

jobject Jni::AppClassLoader(JNIEnv* env, std::string_view className) {
    const std::string slashed = SlashedName(className);
    // A miss is an expected outcome here, so the error is cleared rather than thrown and the
    // context loader is tried instead.
    LocalRef<jclass> appClass(env, env->FindClass(slashed.c_str()));
    env->ExceptionClear();
    if (appClass) {
        LocalRef<jclass> classClass(env, env->FindClass("java/lang/Class"));
        jmethodID getClassLoader =
            env->GetMethodID(classClass.Get(), "getClassLoader", "()Ljava/lang/ClassLoader;");
        jobject loader = getClassLoader ? env->CallObjectMethod(appClass.Get(), getClassLoader) : nullptr;
        env->ExceptionClear();
        // Java returns null for a class of the bootstrap loader, which also leads on to the
        // context loader.
        if (loader) return loader;
    }
    LocalRef<jclass> threadClass(env, env->FindClass("java/lang/Thread"));
    jmethodID currentThread =
        threadClass ? env->GetStaticMethodID(threadClass.Get(), "currentThread", "()Ljava/lang/Thread;")
                    : nullptr;
    jmethodID contextLoader = threadClass ? env->GetMethodID(threadClass.Get(), "getContextClassLoader",
                                                             "()Ljava/lang/ClassLoader;")
                                          : nullptr;
    env->ExceptionClear();
    if (!currentThread || !contextLoader) return nullptr;
    LocalRef<> thread(env, env->CallStaticObjectMethod(threadClass.Get(), currentThread));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    jobject loader = thread ? env->CallObjectMethod(thread.Get(), contextLoader) : nullptr;
    env->ExceptionClear();
    return loader;
}

jclass Jni::FindClass(JNIEnv* env, std::string_view name) {
    const std::string slashed = SlashedName(name);
    // A class loader loads classes by name, not array types by descriptor.
    if (classLoader.loader && !name.starts_with('[')) {
        // loadClass wants dotted names where JNI's FindClass wants slashed ones, so either
        // spelling is converted to suit the route taken.
        LocalRef<jstring> dotted(env, NewString(env, DottedName(name)));
        const jvalue args[] = {JArg(dotted.Get())};
        auto* found =
            static_cast<jclass>(env->CallObjectMethodA(classLoader.loader, classLoader.loadClass, args));
        ThrowIfPending(env);
        if (!found) throw JavaException("Java class not found: " + slashed);
        return found;
    }
    jclass found = env->FindClass(slashed.c_str());
    ThrowIfPending(env);
    if (!found) throw JavaException("Java class not found: " + slashed);
    return found;
}

std::string Jni::SlashedName(std::string_view dottedName) {
    std::string result(dottedName);
    for (char& c : result)
        if (c == '.') c = '/';
    return result;
}

jmethodID Jni::GetMethod(JNIEnv* env, jclass owner, const char* name, const char* signature) {
    jmethodID method = env->GetMethodID(owner, name, signature);
    ThrowIfPending(env);
    return method;
}

jmethodID Jni::GetStaticMethod(JNIEnv* env, jclass owner, const char* name, const char* signature) {
    jmethodID method = env->GetStaticMethodID(owner, name, signature);
    ThrowIfPending(env);
    return method;
}

jmethodID Jni::GetStaticMethodByParameters(JNIEnv* env, jclass owner, const char* name,
                                           std::initializer_list<jclass> parameterClasses) {
    LocalRef<jclass> classClass(env, FindClass(env, "java/lang/Class"));
    // Class.getMethod matches on name and parameter classes alone, whereas GetStaticMethodID would
    // need the return type in its signature.
    jmethodID getMethod = GetMethod(env, classClass.Get(), "getMethod",
                                    "(Ljava/lang/String;[Ljava/lang/Class;)Ljava/lang/reflect/Method;");
    LocalRef<jobjectArray> parameters(
        env, env->NewObjectArray(static_cast<jsize>(parameterClasses.size()), classClass.Get(), nullptr));
    ThrowIfPending(env);
    jsize index = 0;
    for (jclass parameter : parameterClasses) {
        env->SetObjectArrayElement(parameters.Get(), index++, parameter);
        ThrowIfPending(env);
    }
    LocalRef<jstring> methodName(env, NewString(env, name));
    const jvalue args[] = {JArg(methodName.Get()), JArg(parameters.Get())};
    LocalRef<> method(env, env->CallObjectMethodA(owner, getMethod, args));
    ThrowIfPending(env);
    // The id does not depend on the reflected Method object, whose reference may go; it holds for
    // as long as the class stays loaded.
    jmethodID id = env->FromReflectedMethod(method.Get());
    ThrowIfPending(env);
    return id;
}

// Float.TYPE is float.class, not java.lang.Float. Class.getMethod treats the two as different
// parameter types, so a method taking a primitive float is found only with this one.
jclass Jni::FloatType(JNIEnv* env) {
    LocalRef<jclass> floatClass(env, FindClass(env, "java/lang/Float"));
    jfieldID type = env->GetStaticFieldID(floatClass.Get(), "TYPE", "Ljava/lang/Class;");
    ThrowIfPending(env);
    jobject result = env->GetStaticObjectField(floatClass.Get(), type);
    ThrowIfPending(env);
    return static_cast<jclass>(result);
}

}  // namespace QBPluginSDK::Android
