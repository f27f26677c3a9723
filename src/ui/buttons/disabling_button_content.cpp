/*
 * Shows or hides its own object as the button above it turns interactable or not, through a
 * listener registered under this component.
 */
#include "ui/buttons/disabling_button_content.h"

#include "engine/scene/type.h"
#include "ui/buttons/sound_button.h"

namespace kelto {

KELTO_COMPONENT(DisablingButtonContent);

void DisablingButtonContent::Describe(Type<DisablingButtonContent>&) {}

void DisablingButtonContent::SubscribeToButtonEvents(bool subscribe) {
    SoundButton* button = Owner().GetInParent<SoundButton>();
    if (!button) return;
    // OnEnable runs again each time the content is shown while the old listener is still in place,
    // so removing first keeps it to one.
    button->OnButtonInteractable.Remove(*this);
    if (!subscribe) return;
    // The handler tests this reference before using it, so a call that comes after the component
    // is gone does nothing.
    Ref<DisablingButtonContent> self(this);
    button->OnButtonInteractable.Add(*this, [self](bool interactable) {
        if (self) self->OnButtonInteractable(interactable);
    });
}

void DisablingButtonContent::OnButtonInteractable(bool isInteractable) {
    Owner().SetActive(isInteractable);
}

void DisablingButtonContent::OnEnable() {
    SubscribeToButtonEvents(true);
}

// Hidden content keeps listening, so that the button can show it again.
void DisablingButtonContent::OnDisable() {}

void DisablingButtonContent::OnDestroy() {
    SubscribeToButtonEvents(false);
}

}  // namespace kelto
