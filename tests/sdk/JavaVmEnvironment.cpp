// One Java VM for the whole test binary: a process can create only one.
#include <gtest/gtest.h>
#include <jni.h>

#include "sdk/android/Jni.h"

namespace {

class JavaVmEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + TRICKBOX_SDK_TEST_CLASSPATH;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            // Misuse of the JNI (wrong types, leaked exceptions) fails loudly here.
            {const_cast<char*>("-Xcheck:jni"), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
        QBPluginSDK::Android::Jni::SetVM(vm);
    }
    // The VM stays up until the process ends: it cannot be created again once destroyed,
    // and global references are still released at exit.
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

}  // namespace
