/*
 * Builds the dotted Java class names once, during static initialization, so no other file's static
 * initializer may rely on them being ready.
 */
#include "sdk/android/Utils.h"

#include "BuildSettings.h"

namespace QBPluginSDK::Android {
namespace {

// Adds the dot itself, so the package setting must not end with one.
std::string InNativeSdk(const char* className) {
    return std::string(build::kNativeSdkJavaPackage) + "." + className;
}

}  // namespace

const std::string Utils::QBPluginSDKClassName = InNativeSdk("QBPluginSDK");
const std::string Utils::QBADSListenerClassName = InNativeSdk("QBADSListener");
const std::string Utils::QBPluginListenerClassName = InNativeSdk("QBPluginListener");

const std::string Utils::QBADSListenerProxyClassName = "trickbox.sdkbridge.QBADSListenerProxy";
const std::string Utils::QBPluginListenerProxyClassName = "trickbox.sdkbridge.QBPluginListenerProxy";

}  // namespace QBPluginSDK::Android
