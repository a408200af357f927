// The rate-us button a channel row attaches: a click opens the store page the row gives under
// "Key1".
#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "sdk/facade/IChannelLink.h"

namespace engine {
class Button;
}

namespace game {

class RateOpenUrlScript : public engine::Component, public IChannelLink {
    TB_COMPONENT(RateOpenUrlScript)
  public:
    engine::Ref<engine::Button> m_Btn;
    std::string m_URL;

    // A row without "Key1" is logged and leaves the button without an address.
    void ChannelLink(const std::map<std::string, std::string>& others) override;
    void Start() override;

    void OnClick();
};

}  // namespace game
