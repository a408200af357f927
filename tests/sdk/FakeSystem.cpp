/*
 * Hands a new FakeSystem to the plug-in manager, keeping a reference taken before the move.
 */
#include "FakeSystem.h"

#include "sdk/plugin/QBPluginSDKMgr.h"

namespace sdk_test {

FakeSystem& InstallFakeSystem() {
    auto system = std::make_unique<FakeSystem>();
    FakeSystem& installed = *system;
    QBPluginSDK::QBPluginSDKMgr::Init(std::move(system));
    return installed;
}

}  // namespace sdk_test
