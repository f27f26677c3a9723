/*
 * Moves the backdrop against a scroll view's position while one is set, and glides it back to its
 * starting place once released. RectToFollow decides which of OnFrame and ReturnHome moves it, and
 * both share refVel as the damping speed.
 */
#include "progression/tree/progression_background.h"

#include "engine/scene/time.h"
#include "engine/animation/animation_codecs.h"
#include "engine/scene/type.h"
#include "engine/ui/scroll_rect.h"

namespace kelto {

KELTO_COMPONENT(ProgressionBackground);

namespace {
constexpr float Smoothing = 0.25f;
constexpr float Home = 0.1f;
}  // namespace

void ProgressionBackground::Describe(Type<ProgressionBackground>& type) {
    type.Field("ScrollingCurve", &ProgressionBackground::ScrollingCurve)
        .Field("maxHeight", &ProgressionBackground::maxHeight)
        .Operation("ResetPosition", &ProgressionBackground::ResetPosition);
}

void ProgressionBackground::OnCreate() {
    originalPosition = Owner().Position();
}

// A null rect stops the following but, unlike ResetPosition, starts no glide home.
void ProgressionBackground::InitProgressionBackground(ScrollRect* rect) {
    RectToFollow = Ref<ScrollRect>(rect);
    _following = rect != nullptr;
    refVel = {};
}

void ProgressionBackground::OnFrame() {
    if (!RectToFollow) return;
    // With the default linear curve, a maxHeight of 200 and a scroll position of 0.5 give a target
    // of -100.
    const float target = -maxHeight * ScrollingCurve.Evaluate(RectToFollow->NormalizedPosition().y);
    Vec3 p = Owner().LocalPosition();
    const Vec3 goal{p.x, target, p.z};
    Owner().SetLocalPosition(SmoothDamp(p, goal, refVel, Smoothing, Time::UnscaledDelta()));
}

void ProgressionBackground::ResetPosition() {
    RectToFollow = {};
    _following = false;
    refVel = {};
    Start(ReturnHome());
}

Routine ProgressionBackground::ReturnHome() {
    // A new scroll view ends the glide, leaving the movement to OnFrame.
    while ((Owner().Position() - originalPosition).Length() > Home && !RectToFollow) {
        Owner().SetPosition(SmoothDamp(Owner().Position(), originalPosition, refVel, Smoothing, Time::UnscaledDelta()));
        co_await NextFrame();
    }
    // Closes the last gap of at most 0.1 units.
    if (!RectToFollow) Owner().SetPosition(originalPosition);
}

}  // namespace kelto
