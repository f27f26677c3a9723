/*
 * Puts the android sprite names on the object's image: the up sprite at start, then up or down on
 * each late frame, as the button's state says.
 */
#include "ui/buttons/change_platform_specific_button_graphics.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace kelto {

KELTO_COMPONENT(ChangePlatformSpecificButtonGraphics);

void ChangePlatformSpecificButtonGraphics::Describe(Type<ChangePlatformSpecificButtonGraphics>& type) {
    type.Field("iosButtonUpSpriteName", &ChangePlatformSpecificButtonGraphics::iosButtonUpSpriteName)
        .Field("iosButtonDownSpriteName", &ChangePlatformSpecificButtonGraphics::iosButtonDownSpriteName)
        .Field("androidButtonUpSpriteName", &ChangePlatformSpecificButtonGraphics::androidButtonUpSpriteName)
        .Field("androidButtonDownSpriteName", &ChangePlatformSpecificButtonGraphics::androidButtonDownSpriteName);
}

void ChangePlatformSpecificButtonGraphics::OnStart() {
    if (UiImage* image = Get<UiImage>()) image->sprite = androidButtonUpSpriteName;
}

// The engine's buttons tint rather than swap sprites, so the pressed sprite is put on here.
void ChangePlatformSpecificButtonGraphics::OnLateFrame() {
    UiImage* image = Get<UiImage>();
    const Button* button = Get<Button>();
    // An image without a button keeps the sprite given to it at start.
    if (!image || !button) return;
    // An empty down name means there is no pressed sprite, so the up sprite stays on while the
    // button is held.
    const bool held = button->State() == SelectionState::Pressed && !androidButtonDownSpriteName.empty();
    // Written on every late frame, so releasing the button needs no event to bring the up sprite
    // back.
    image->sprite = held ? androidButtonDownSpriteName : androidButtonUpSpriteName;
}

}  // namespace kelto
