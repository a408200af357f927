// Text crossing the bridge: UTF-8 on our side, UTF-16 in Java.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/android/Jni.h"
#include "sdk/android/JniRef.h"
#include "sdk/android/NativeProxy.h"

namespace {

using QBPluginSDK::Android::Jni;
using QBPluginSDK::Android::LocalRef;

// Checks the two places where native data or errors could harm the Java VM: text that is not valid
// UTF-8, and C++ exceptions leaving a native method. Text is sent to a Java string and back, with
// bad bytes expected as U+FFFD, whose UTF-8 form is this constant. Exceptions are thrown inside
// RunNative and must come out as a pending Java exception.
const std::string kReplacement = "\xEF\xBF\xBD";

std::string RoundTrip(JNIEnv* env, const std::string& text) {
    LocalRef<jstring> java(env, Jni::NewString(env, text));
    return Jni::ToUtf8(env, java.Get());
}

// The count equals the number of bad bytes, since each byte is replaced on its own.
std::string Replacements(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += kReplacement;
    return out;
}

// What is not UTF-8 never reaches Java as a character: each byte of a bad sequence becomes U+FFFD.
TEST(JniText, OnlyWellFormedUtf8ReachesJavaUnchanged) {
    JNIEnv* env = Jni::RequireEnv();
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    // An overlong form is refused even though its bits would give a character, so the two-byte
    // slash becomes two replacements and not "/". The "!" after the lone low surrogate survives,
    // which shows that decoding picks up again right after the bad bytes.
    const std::vector<Case> cases = {
        {"ascii", "abc", "abc"},
        {"two bytes", "\xC3\xA9", "\xC3\xA9"},
        {"three bytes", "广告", "广告"},
        {"four bytes", "\xF0\x9F\x8E\xAE", "\xF0\x9F\x8E\xAE"},
        {"largest", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"overlong slash", "\xC0\xAF", Replacements(2)},
        {"overlong nul", "\xC0\x80", Replacements(2)},
        {"overlong three bytes", "\xE0\x80\xAF", Replacements(3)},
        {"overlong four bytes", "\xF0\x82\x82\xAC", Replacements(4)},
        {"lone high surrogate", "\xED\xA0\x80", Replacements(3)},
        {"lone low surrogate", "\xED\xBF\xBF!", Replacements(3) + "!"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", Replacements(4)},
        {"cut short", "\xE5\xB9", Replacements(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoundTrip(env, c.in), c.out);
    }
}

// Not every error thrown in native code is a std::exception; none may unwind into the VM.
TEST(NativeProxy, AnyExceptionBecomesAJavaRuntimeException) {
    JNIEnv* env = Jni::RequireEnv();
    LocalRef<jclass> runtimeError(env, env->FindClass("java/lang/RuntimeException"));
    for (const bool standard : {true, false}) {
        SCOPED_TRACE(standard ? "std::exception" : "another type");
        QBPluginSDK::Android::RunNative(env, [standard] {
            if (standard) throw std::runtime_error("broken callback");
            // An int is not a std::exception, so a handler for that type alone would let it
            // through.
            throw 42;
        });
        ASSERT_TRUE(env->ExceptionCheck());
        LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
        // Cleared before the next check, because JNI allows only a few calls while an exception is
        // pending and IsInstanceOf is not among them.
        env->ExceptionClear();
        EXPECT_TRUE(env->IsInstanceOf(thrown.Get(), runtimeError.Get()));
    }
}

}  // namespace
