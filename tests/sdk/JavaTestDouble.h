// Controls of the Java test double of the native SDK (tests/sdk/java).
#pragma once

#include <string>
#include <vector>

namespace sdk_test {

// Every Java call the double recorded since the last take, in order.
std::vector<std::string> TakeJavaCalls();
void SetJavaChannelName(const std::string& name);
void SetJavaInitsReturnNull(bool value);
void SetJavaAdsAnswers(bool ready, bool permission);
// Fires an advert callback from Java; `text` is the reward type or the failure reason.
// Returns "" or the Java error the callback raised.
std::string FireJavaAds(const std::string& method, const std::string& adsID, const std::string& text = "",
                        float amount = 0.0f, bool onWorker = false);
std::string FireJavaPluginCall(const std::string& tag, const std::string& data, bool onWorker = false);

}  // namespace sdk_test
