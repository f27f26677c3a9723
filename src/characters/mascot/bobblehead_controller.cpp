/*
 * Moves the mascot figure in fixed physics steps: a swing in, a lasting wobble, and a swing out
 * that ends with the object inactive. AppearAnimation and DisappearAnimation only set the
 * direction and timers; Swing and Wobble then turn these into angles, which Pose applies to body
 * and hand. The promotion comes from the promotion manager and is handed to the bubble by
 * ShowBubble. _hidden keeps Hide from restarting a swing out that has already begun.
 */
#include "characters/mascot/bobblehead_controller.h"

#include <cmath>

#include "characters/mascot/bobblehead_bubble.h"
#include "characters/mascot/promotion_manager.h"
#include "core/game/game_manager.h"
#include "engine/animation/animation_codecs.h"
#include "engine/base/math.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(BobbleheadController);

namespace {

// A knock on the head goes up and to a side, within these radians.
constexpr float KickLow = -1.5707964f, KickHigh = -0.62831855f;

// Null until there is a game with a profile, so callers check the result before using it.
PromotionManager* Promotions() {
    GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? &PromotionManager::Of(*game) : nullptr;
}

}  // namespace

void BobbleheadController::Describe(Type<BobbleheadController>& type) {
    // The four rotation fields are registered without the leading underscore of their members.
    type.Field("rotationPoint", &BobbleheadController::rotationPoint)
        .Field("handRotationPoint", &BobbleheadController::handRotationPoint)
        .Field("torso", &BobbleheadController::torso)
        .Field("head", &BobbleheadController::head)
        .Field("bubble", &BobbleheadController::bubble)
        .Field("easingCurve", &BobbleheadController::easingCurve)
        .Field("wobbleCurve", &BobbleheadController::wobbleCurve)
        .Field("appearTime", &BobbleheadController::appearTime)
        .Field("wobbleTime", &BobbleheadController::wobbleTime)
        .Field("wobbleAngle", &BobbleheadController::wobbleAngle)
        .Field("headKick", &BobbleheadController::headKick)
        .Field("startRotation", &BobbleheadController::_startRotation)
        .Field("endRotation", &BobbleheadController::_endRotation)
        .Field("handStartRotation", &BobbleheadController::_handStartRotation)
        .Field("handEndRotation", &BobbleheadController::_handEndRotation)
        .Operation("AppearAnimation", &BobbleheadController::AppearAnimation)
        .Operation("Hide", &BobbleheadController::Hide)
        .Operation("HeadTouched", &BobbleheadController::HeadTouched)
        .Operation("DismissSelected", &BobbleheadController::DismissSelected);
}

// The figure counts as shown from here on, so that a later hide takes it away. It swings in from its start pose,
// and wobbles once it is there.
void BobbleheadController::AppearAnimation() {
    PromotionManager* promotions = Promotions();
    if (!promotions) return;
    // The manager has to choose an item before it can be asked whether one is available. With
    // none, the return below leaves pose, timers and _hidden as they were.
    promotions->SetupNextPromotionItem();
    if (!promotions->IsNextPromotionItemAvailable()) return;
    Owner().SetActive(true);
    // The bubble switches its own object off at the end of a shrink, so it is switched on again
    // here.
    if (bubble) bubble->Owner().SetActive(true);
    _hidden = false;
    _direction = true;
    _timer = appearTime;
    _wobbleTimer = -1;
    // Posed at once, so that the figure is not seen in its last pose before the first physics
    // step.
    Pose(_startRotation, _handStartRotation);
    ShowBubble();
}

void BobbleheadController::ShowBubble() {
    PromotionManager* promotions = Promotions();
    if (!promotions || !promotions->IsNextPromotionItemAvailable()) return;
    // The item is fetched and handed to the bubble before the manager is told to consume it.
    const PromotionItem* item = promotions->GetNextPromotionItem();
    if (item && bubble) bubble->Refresh(*item);
    promotions->ConsumeNextPromotionItem();
}

void BobbleheadController::DisappearAnimation() {
    _direction = false;
    _timer = appearTime;
    // Wobble runs after Swing in the same step and would overwrite the pose of the swing out if it
    // stayed on.
    _wobbleTimer = -1;
}

void BobbleheadController::Hide() {
    if (_hidden) return;
    if (bubble) bubble->Hide();
    DisappearAnimation();
    _hidden = true;
}

void BobbleheadController::HeadTouched() {
    if (!head) return;
    // The angle lies between -90 and -36 degrees. With headKick 15 the impulse ranges from (0,
    // -15) to about (12.1, -8.8), so its strength is the same for each touch and only the
    // direction varies.
    const float angle = Random::Range(KickLow, KickHigh);
    head->AddForce(Vec2{std::cos(angle), std::sin(angle)} * headKick, ForceMode2D::Impulse);
}

void BobbleheadController::DismissSelected() {
    // The bubble has no item until its first Refresh, hence the check before reading the flag.
    if (bubble && bubble->Item() && bubble->Item()->dismissable) Hide();
}

void BobbleheadController::Pose(float body, float hand) {
    if (rotationPoint) rotationPoint->SetLocalAngle(body);
    if (handRotationPoint) handRotationPoint->SetLocalAngle(hand);
}

// _timer counts down from appearTime, and 0 means no swing is running. With appearTime 0.4, a
// timer at 0.3 reads the curve at 0.25 and a timer at 0 reads it at 1. appearTime must be above 0,
// since a timer that starts at 0 counts as finished and neither end action would run.
void BobbleheadController::Swing() {
    if (_timer <= 0) return;
    _timer -= Time::FixedDelta();
    if (_timer <= 0) {
        // Clamped before the curve is read, so that the swing ends exactly on its target pose.
        _timer = 0;
        if (_direction) {
            ShowBubble();
            _wobbleTimer = 0;
        } else {
            Owner().SetActive(false);
        }
    }
    const float a = easingCurve.Evaluate(1 - _timer / appearTime);
    if (_direction)
        Pose(_startRotation + a * (_endRotation - _startRotation),
             _handStartRotation + a * (_handEndRotation - _handStartRotation));
    else
        Pose(_endRotation + a * (_startRotation - _endRotation),
             _handEndRotation + a * (_handStartRotation - _handEndRotation));
}

// Body and hand sway in opposite directions around their end rotations. With wobbleAngle 10 and
// both end rotations 0, a curve value of 0 gives body -5 and hand 5, 0.5 gives 0 and 0, and 1
// gives 5 and -5.
void BobbleheadController::Wobble() {
    if (_wobbleTimer < 0) return;
    _wobbleTimer += Time::FixedDelta();
    // Subtracting keeps the time left over past the end, so the rhythm does not drift. For a loop
    // without a jump, the curve needs equal values at 0 and 1.
    if (_wobbleTimer >= wobbleTime) _wobbleTimer -= wobbleTime;
    const float a = wobbleCurve.Evaluate(_wobbleTimer / wobbleTime);
    Pose(a * wobbleAngle + (_endRotation - wobbleAngle / 2), _handEndRotation + wobbleAngle / 2 - a * wobbleAngle);
}

void BobbleheadController::OnPhysicsStep() {
    // Swing goes first: the step in which it arrives also starts the wobble, whose pose then has
    // the last word.
    Swing();
    Wobble();
}

}  // namespace kelto
