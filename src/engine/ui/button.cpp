/*
 * Funnels pointer clicks and direct Press calls into one interactable check, then raises the code
 * listeners before running the calls set in content.
 */
#include "engine/ui/button.h"

#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_COMPONENT(Button);

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClickCalls).Operation("Press", &Button::Press);
}

void Button::OnPointerClick(const PointerEvent&) {
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Raise();
    InvokeCalls(onClickCalls, Owner().Path());
}

}  // namespace kelto
