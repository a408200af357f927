// The hint manager, on the hint shop panel's object. Only what the level flow needs exists so
// far: the settlement flag and the per-level reset of the hint pages.
#pragma once

#include "engine/core/Component.h"

namespace game {

class TipMgr : public engine::Component {
    TB_COMPONENT(TipMgr)
  public:
    // The manager; set when the component wakes.
    static inline engine::Ref<TipMgr> Instance;

    // The hint shop is used from the settlement screen: set when a settlement starts, cleared
    // by the next level load.
    bool IsJieSuan = false;

    // Resets the answer pages for a newly loaded level; the pages come with the hint catalogue.
    void ResetTipUIInfo();

    void Awake() override { Instance = this; }
};

}  // namespace game
