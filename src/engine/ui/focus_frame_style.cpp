/*
 * Hands sprite, colour and margin to the event system as one style on enable, so a later change to
 * a field waits for the next enable.
 */
#include "engine/ui/focus_frame_style.h"

#include "engine/scene/field_codecs.h"
#include "engine/ui/event_system.h"

namespace kelto {

KELTO_COMPONENT(FocusFrameStyle);

void FocusFrameStyle::Describe(Type<FocusFrameStyle>& type) {
    type.Field("sprite", &FocusFrameStyle::sprite)
        .Field("color", &FocusFrameStyle::color)
        .Field("margin", &FocusFrameStyle::margin);
}

void FocusFrameStyle::OnEnable() {
    EventSystem::SetFocusStyle({sprite, color, margin});
}

}  // namespace kelto
