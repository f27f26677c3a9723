/*
 * `state` follows the last request and not the animation: it is already 0 while the hide animation
 * plays, and the object turns inactive in `DelayedDisable`.
 */
#include "ui/buttons/emerge_button_script.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(EmergeButtonScript);

void EmergeButtonScript::Describe(Type<EmergeButtonScript>& type) {
    type.Field("state", &EmergeButtonScript::state)
        .Operation("Show", &EmergeButtonScript::Show)
        .Operation("Hide", &EmergeButtonScript::Hide)
        .Operation("DelayedDisable", &EmergeButtonScript::DelayedDisable);
}

void EmergeButtonScript::Show() {
    if (state > 0) return;
    state = 1;
    // Comes before the triggers, since a finished hide has left the object inactive.
    Owner().SetActive(true);
    if (Animator* animator = Get<Animator>()) {
        animator->SetTrigger("Show");
        // Drops a hide request that the animator has not used up, which could otherwise play after
        // the show.
        animator->ResetTrigger("Hide");
    }
}

void EmergeButtonScript::Hide() {
    if (state <= 0) return;
    state = 0;
    if (Animator* animator = Get<Animator>()) {
        animator->SetTrigger("Hide");
        animator->ResetTrigger("Show");
    }
}

void EmergeButtonScript::DelayedDisable() {
    state = 0;
    Owner().SetActive(false);
}

}  // namespace kelto
