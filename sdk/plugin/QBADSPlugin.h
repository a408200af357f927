// The native SDK's advert plug-in; every operation names the advert unit by its id.
#pragma once

#include <string>

namespace QBPluginSDK {

class QBADSPlugin {
  public:
    virtual ~QBADSPlugin() = default;
    virtual void Create(const std::string& name) = 0;
    virtual void LoadAds(const std::string& name) = 0;
    virtual void ShowAds(const std::string& name) = 0;
    virtual void HideAds(const std::string& name) = 0;
    virtual bool AdsIsReady(const std::string& name) = 0;
    virtual void ForceUpdatePosition(const std::string& name, int x, int y) = 0;
    virtual void Destory(const std::string& name) = 0;
    virtual bool IsPermission(const std::string& name) = 0;
};

}  // namespace QBPluginSDK
