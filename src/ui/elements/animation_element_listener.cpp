/*
 * Subscribes to the start and end events that all AnimatedMenuElements share, picks out the
 * reports of the one wired element, and fires the matching list of calls with the owner's path.
 * OnEnable adds both handlers under this component as the key, and OnDisable removes them by the
 * same key. With no element wired, nothing is subscribed.
 */
#include "ui/elements/animation_element_listener.h"

#include "engine/scene/type.h"
#include "ui/elements/animated_menu_element.h"

namespace kelto {

KELTO_COMPONENT(AnimationElementListener);

void AnimationElementListener::Describe(Type<AnimationElementListener>& type) {
    type.Field("elementToListen", &AnimationElementListener::_elementToListen)
        .Field("eventToInvokeOnStart", &AnimationElementListener::_eventToInvokeOnStart)
        .Field("eventToInvokeOnEnd", &AnimationElementListener::_eventToInvokeOnEnd);
}

void AnimationElementListener::OnEnable() {
    if (!_elementToListen) return;
    // The handlers capture a Ref rather than a bare pointer, so they can test that the listener is
    // still there before calling it.
    Ref<AnimationElementListener> self(this);
    AnimatedMenuElement::OnAnimatedMenuElementAnimatingStart.Add(*this, [self](AnimatedMenuElement& element) {
        if (self) self->OnAnimationStart(element);
    });
    AnimatedMenuElement::OnAnimatedMenuElementAnimatingComplete.Add(*this, [self](AnimatedMenuElement& element) {
        if (self) self->OnAnimationComplete(element);
    });
}

void AnimationElementListener::OnDisable() {
    if (!_elementToListen) return;
    AnimatedMenuElement::OnAnimatedMenuElementAnimatingStart.Remove(*this);
    AnimatedMenuElement::OnAnimatedMenuElementAnimatingComplete.Remove(*this);
}

void AnimationElementListener::OnAnimationStart(AnimatedMenuElement& element) {
    // The event reports whichever element is animating, so the address comparison drops the
    // others.
    if (_elementToListen == &element) InvokeCalls(_eventToInvokeOnStart, Owner().Path());
}

void AnimationElementListener::OnAnimationComplete(AnimatedMenuElement& element) {
    if (_elementToListen == &element) InvokeCalls(_eventToInvokeOnEnd, Owner().Path());
}

}  // namespace kelto
