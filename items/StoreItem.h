// A collectable object in a level scene: tapping it stores its item into the bar (with the
// pick-up sound), hides it if asked and starts a block. Whether the bar took the item is not
// looked at: levels test for a free slot beforehand (JudgeSlot).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "flow/EventDispatcher.h"

namespace flow {
class Clickable2D;
class Flowchart;
}  // namespace flow

namespace game {

class StoreItem : public engine::Component {
    TB_COMPONENT(StoreItem)
  public:
    // Catalogue id of the item this object gives.
    int Id = 2;
    bool NeedHide = true;
    // Optional: started at BlockName after the tap.
    engine::Ref<flow::Flowchart> Flowchart;
    std::string BlockName;

    void OnClickItem();

    void OnEnable() override;
    void OnDisable() override;

  private:
    flow::EventDispatcher* eventDispatcher = nullptr;
    engine::Ref<flow::Clickable2D> clickableObject;
    flow::EventDispatcher::SubscriptionId subscription_ = 0;
};

}  // namespace game
