/*
 * Exposes an operation that animations can call by name and forwards it to the linked flash;
 * without a link it does nothing.
 */
#include "ui/elements/animation_control_script.h"

#include "engine/scene/type.h"
#include "ui/effects/white_flashes.h"

namespace kelto {

KELTO_COMPONENT(AnimationControlScript);

void AnimationControlScript::Describe(Type<AnimationControlScript>& type) {
    type.Field("WhiteFlashScript", &AnimationControlScript::WhiteFlashScript)
        .Operation("FlashWhiteRedirect", &AnimationControlScript::FlashWhiteRedirect);
}

void AnimationControlScript::FlashWhiteRedirect() {
    if (WhiteFlashScript) WhiteFlashScript->Flash();
}

}  // namespace kelto
