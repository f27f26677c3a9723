/*
 * Runs a label's life from enabling to switching itself off: enabling rewinds the timer, the place
 * and the alpha, and each frame then samples the fade curve.
 */
#include "ui/effects/inactivate_after_delay.h"

#include "engine/animation/animation_codecs.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace kelto {

KELTO_COMPONENT(InactivateAfterDelay);

void InactivateAfterDelay::Describe(Type<InactivateAfterDelay>& type) {
    type.Field("fade", &InactivateAfterDelay::fade, Required)
        .Field("lifeTime", &InactivateAfterDelay::lifeTime)
        .Operation("SetGraphicsAlpha", &InactivateAfterDelay::SetGraphicsAlpha);
}

void InactivateAfterDelay::OnCreate() {
    _startPosition = Owner().Position();
    _text = Get<Text>();
}

void InactivateAfterDelay::OnEnable() {
    _timer = 0;
    // The place is the one recorded at creation, so any movement during the last showing is
    // undone.
    Owner().SetPosition(_startPosition);
    SetGraphicsAlpha(1);
}

void InactivateAfterDelay::SetGraphicsAlpha(float alpha) {
    if (_text) _text->color = _text->color.WithAlpha(Clamp01(alpha));
}

void InactivateAfterDelay::OnFrame() {
    // Real seconds: a label lives as long in slow motion and in a pause.
    _timer += Time::UnscaledDelta();
    // A lifeTime of 0 reads the end of the curve, and the label hides on its first frame.
    SetGraphicsAlpha(fade.Evaluate(lifeTime > 0 ? _timer / lifeTime : 1));
    if (lifeTime <= _timer) Owner().SetActive(false);
}

}  // namespace kelto
