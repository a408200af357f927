/*
 * Looks up one key through LTLocalization when the component wakes and writes the result into the
 * Text on the same object. The label is not written again after that.
 */
#include "ui/LocalizedText.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "ui/LTLocalization.h"

namespace game {

TB_REGISTER(LocalizedText, engine::Component) {
    r.Field("key", &LocalizedText::key);
}

void LocalizedText::Awake() {
    auto* label = GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Error("LocalizedText on " + Name() + ": the object has no Text");
        return;
    }
    label->text = LTLocalization::GetText(key);
}

}  // namespace game
