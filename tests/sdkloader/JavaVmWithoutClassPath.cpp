// One Java VM for this test binary, with nothing of ours on its class path.
#include <gtest/gtest.h>
#include <jni.h>

#include "sdk/android/Jni.h"

namespace {

class JavaVmWithoutClassPath : public ::testing::Environment {
  public:
    void SetUp() override {
        JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni"), nullptr}};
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
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new JavaVmWithoutClassPath);

}  // namespace
