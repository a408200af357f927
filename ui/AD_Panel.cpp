/*
 * Makes the panel's two advert transforms known to the engine's reflection by name.
 */
#include "ui/AD_Panel.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"

namespace game {

TB_REGISTER(AD_Panel, BasePanel) {
    r.Field("BanerAd_Tran", &AD_Panel::BanerAd_Tran);
    r.Field("RectAd_Tran", &AD_Panel::RectAd_Tran);
}

}  // namespace game
