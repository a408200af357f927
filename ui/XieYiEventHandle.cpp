/*
 * Wires three optional buttons to their handlers at Start. The two document buttons each raise the
 * mask and their own picture, and the mask button lowers everything, so the mask is the way back
 * from either.
 */
#include "ui/XieYiEventHandle.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

TB_REGISTER(XieYiEventHandle, engine::Component) {
    r.Field("XiYi_Bt", &XieYiEventHandle::XiYi_Bt);
    r.Field("ZhengCe_Bt", &XieYiEventHandle::ZhengCe_Bt);
    r.Field("Mask_Bt", &XieYiEventHandle::Mask_Bt);
    r.Field("XiYi_Img", &XieYiEventHandle::XiYi_Img);
    r.Field("ZhengCe_Img", &XieYiEventHandle::ZhengCe_Img);
}

namespace {

// Takes any component reference and switches the object that carries it, which lets buttons and
// images share one helper.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->GetGameObject()->SetActive(active);
}

}  // namespace

void XieYiEventHandle::Start() {
    const engine::Ref<XieYiEventHandle> self(this);
    const auto bind = [self](const engine::Ref<engine::Button>& button, void (XieYiEventHandle::*handler)()) {
        if (!button) return;
        // The listener holds a reference and checks it on each click, so a viewer that is gone is
        // skipped.
        button->onClick.AddListener([self, handler](const engine::Arg&) {
            if (XieYiEventHandle* viewer = self.Get()) (viewer->*handler)();
        });
    };
    bind(XiYi_Bt, &XieYiEventHandle::OnClickXiYi);
    bind(ZhengCe_Bt, &XieYiEventHandle::OnClickZhengCe);
    bind(Mask_Bt, &XieYiEventHandle::OnClickMask);
}

void XieYiEventHandle::OnClickXiYi() {
    SetActive(Mask_Bt, true);
    SetActive(XiYi_Img, true);
}

void XieYiEventHandle::OnClickZhengCe() {
    SetActive(Mask_Bt, true);
    SetActive(ZhengCe_Img, true);
}

void XieYiEventHandle::OnClickMask() {
    SetActive(Mask_Bt, false);
    SetActive(XiYi_Img, false);
    // Both pictures are hidden because nothing records which one was opened.
    SetActive(ZhengCe_Img, false);
}

}  // namespace game
