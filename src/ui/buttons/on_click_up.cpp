#include "ui/buttons/on_click_up.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"

namespace kelto {

KELTO_COMPONENT(OnClickUp);

void OnClickUp::Describe(Type<OnClickUp>&) {}

void OnClickUp::OnPointerDown(const PointerEvent& event) {
    _down.insert(event.pointerId);
}

// A locked button stays locked: the click goes through the button as a tap would.
void OnClickUp::OnPointerUp(const PointerEvent& event) {
    if (_down.erase(event.pointerId) == 0) return;
    if (Button* button = Get<Button>()) button->Press();
}

}  // namespace kelto
