/*
 * Keeps the address from the channel row in m_URL and opens it when the button is clicked. OnClick
 * reads m_URL at click time, so ChannelLink may run before or after Start.
 */
#include "sdk/facade/RateOpenUrlScript.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"

namespace game {

TB_REGISTER(RateOpenUrlScript, engine::Component) {
    r.Field("m_URL", &RateOpenUrlScript::m_URL);
    r.Method("OnClick", &RateOpenUrlScript::OnClick);
}

void RateOpenUrlScript::ChannelLink(const std::map<std::string, std::string>& others) {
    const auto url = others.find("Key1");
    if (url == others.end()) {
        engine::Log::Error("RateOpenUrlScript on " + Name() + ": the channel row has no \"Key1\" address");
        return;
    }
    m_URL = url->second;
}

void RateOpenUrlScript::Start() {
    m_Btn = GetComponent<engine::Button>();
    if (!m_Btn) {
        engine::Log::Error("RateOpenUrlScript on " + Name() + ": the object has no Button");
        return;
    }
    // The listener captures a Ref rather than the raw pointer and checks it on each click, so it
    // does not rely on the component outliving the button.
    const engine::Ref<RateOpenUrlScript> self(this);
    m_Btn->onClick.AddListener([self](const engine::Arg&) {
        if (RateOpenUrlScript* script = self.Get()) script->OnClick();
    });
}

void RateOpenUrlScript::OnClick() {
    if (m_URL.empty()) return;
    engine::Platform::OpenURL(m_URL);
}

}  // namespace game
