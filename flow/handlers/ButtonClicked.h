// Starts its block when a UI button is clicked. It listens while enabled, so the button must be
// set before the handler is enabled.
#pragma once

#include "engine/ui/Button.h"
#include "flow/EventHandler.h"

namespace flow {

class ButtonClicked : public EventHandler {
    TB_COMPONENT(ButtonClicked)
  public:
    engine::Ref<engine::Button> targetButton;

    void OnEnable() override;
    void OnDisable() override;
    std::string GetSummary() const override;

  protected:
    // Starts the block on the button's clicks from now on (until disabled).
    void Listen(engine::Button* button);

  private:
    engine::Ref<engine::Button> listening_;
    int listener_ = 0;
};

}  // namespace flow
