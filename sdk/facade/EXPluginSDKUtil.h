// Starts the plug-in SDK with the shipped configuration assets, each encrypted with the
// configuration key: the vendor services and analytics at once, the adverts 0.1 s later.
// A missing asset leaves its plug-in off; one that does not decrypt is logged naming the asset
// and stops the start-up there.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace QBPluginSDK {
class QBSystem;
}

namespace game {

class EXPluginSDKUtil {
  public:
    using SystemFactory = std::function<std::unique_ptr<QBPluginSDK::QBSystem>()>;

    // The configuration key as bytes.
    static inline std::vector<unsigned char> m_Key;

    // False when an asset present does not decrypt; the steps after it then do not run.
    static bool Init(const std::string& key);
    // Started on the SDK facade; ends at once when the adverts' asset is missing.
    static engine::Routine delayInitADS();

    // The platform's system that Init starts (empty: the platform's own, the desktop SDK on a
    // desktop). Tests put a recording system here.
    static void UseSystem(SystemFactory factory);

  private:
    enum class Asset { Absent, Decrypted, Undecryptable };
    static Asset _decrypt(const char* name, std::string& text);
    static bool _initOtherSDKCfg();
    static bool _initAnalytics();
};

}  // namespace game
