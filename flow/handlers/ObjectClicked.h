// Starts its block when a clickable object is clicked.
#pragma once

#include "flow/Clickable2D.h"
#include "flow/EventDispatcher.h"
#include "flow/EventHandler.h"

namespace flow {

class ObjectClicked : public EventHandler {
    TB_COMPONENT(ObjectClicked)
  public:
    engine::Ref<Clickable2D> clickableObject;

    void OnEnable() override;
    void OnDisable() override;
    std::string GetSummary() const override;

  protected:
    virtual void OnObjectClicked(Clickable2D* clickable);

  private:
    EventDispatcher::SubscriptionId subscription_ = 0;
};

}  // namespace flow
