/*
 * Brings elements in by changing their alpha, scale or position, either in a routine that yields
 * each frame or in OnFrame. Slides and moves place their element through PlacedAt and PlaceAt,
 * while the zooming text works on the object's own position. That text also needs the shared
 * game-state event to be set before it is enabled, or it will not hide when a round starts.
 */
#include "ui/effects/entrance_animations.h"

#include <algorithm>

#include "engine/animation/animation_codecs.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "ui/layout/placement.h"

namespace kelto {

KELTO_COMPONENT(Appear);
KELTO_COMPONENT(ZoomInEffect);
KELTO_COMPONENT(ZoomInText);
KELTO_COMPONENT(SlideInEffect);
KELTO_COMPONENT(MoveOnEnable);
KELTO_ENUM(SlideInFromDirection, Left, Right, Top, Bottom);

void Appear::Describe(Type<Appear>& type) {
    type.Field("onStart", &Appear::onStart)
        .Field("onEnable", &Appear::onEnable)
        .Field("timeInSeconds", &Appear::timeInSeconds)
        .Field("AppearingCurve", &Appear::AppearingCurve, Required);
}

void Appear::OnStart() {
    _img = Get<UiImage>();
    _spriteRenderer = Get<SpriteRenderer>();
    if (onStart) Start(AppearNow());
}

void Appear::OnEnable() {
    // The first enabling comes before the first frame: its first sample finds no graphic yet.
    if (onEnable) Start(AppearNow());
}

Routine Appear::AppearNow() {
    // One flag serves both triggers, so with both set the second call ends here, as does any later
    // enabling.
    if (started) co_return;
    started = true;
    float clock = 0;
    while (clock <= timeInSeconds) {
        // A length of 0 reads the end of the curve instead of dividing by zero.
        const float a = AppearingCurve.Evaluate(timeInSeconds > 0 ? clock / timeInSeconds : 1);
        if (_img) _img->color = _img->color.WithAlpha(a);
        if (_spriteRenderer) _spriteRenderer->color = _spriteRenderer->color.WithAlpha(a);
        clock += Time::Delta();
        co_await NextFrame();
    }
}

void ZoomInEffect::Describe(Type<ZoomInEffect>& type) {
    type.Field("startScale", &ZoomInEffect::startScale).Field("zoomSpeed", &ZoomInEffect::zoomSpeed);
}

void ZoomInEffect::OnCreate() {
    step = {zoomSpeed, zoomSpeed, 0};
}

void ZoomInEffect::OnEnable() {
    Owner().SetLocalScale({startScale, startScale, 0});
    targetScaleReached = false;
}

void ZoomInEffect::OnFrame() {
    if (targetScaleReached) return;
    // The step is per frame, not per second: from 0 with a zoomSpeed of 0.25 the object is whole
    // on the fourth frame, whatever the frame rate.
    const Vec3 scale = Owner().LocalScale() + step;
    // Overshoot is cut to exactly 1. The z scale, 0 while growing, also becomes 1 here.
    if (scale.x >= 1 && scale.y >= 1) {
        Owner().SetLocalScale({1, 1, 1});
        targetScaleReached = true;
        return;
    }
    Owner().SetLocalScale(scale);
}

namespace {
// Shared by all the texts and not owned here; it must stay valid while set, since enabling and
// disabling both use it. While it is null the texts do not subscribe.
Event<int>* gameStates = nullptr;
}

std::function<bool()> ZoomInText::isMultiplayerMatch;

void ZoomInText::Describe(Type<ZoomInText>& type) {
    type.Field("scaleEasing", &ZoomInText::scaleEasing, Required)
        .Field("scaleEasingAlternative", &ZoomInText::scaleEasingAlternative, Required)
        .Field("horizontalOffset", &ZoomInText::horizontalOffset, Required)
        .Field("scaleSpeed", &ZoomInText::scaleSpeed)
        .Field("horizontalSpeed", &ZoomInText::horizontalSpeed)
        .Field("maxOffset", &ZoomInText::maxOffset);
}

void ZoomInText::UseGameStateEvent(Event<int>* gameStateChanged) {
    gameStates = gameStateChanged;
}

void ZoomInText::OnCreate() {
    origPos = Owner().Position();
}

void ZoomInText::OnEnable() {
    if (gameStates)
        gameStates->Add(*this, [self = Ref<ZoomInText>(this)](int state) {
            if (self) self->DisableText(state);
        });
    timePassed = 0;
    const bool multiplayer = isMultiplayerMatch && isMultiplayerMatch();
    // Points at one of this component's own curves, and the choice holds until the next enabling.
    // An unset isMultiplayerMatch counts as false.
    _selectedScaleEasing = multiplayer ? &scaleEasingAlternative : &scaleEasing;
}

void ZoomInText::OnDisable() {
    // Pairs with the Add in OnEnable; without it each enabling would leave one more handler
    // behind.
    if (gameStates) gameStates->Remove(*this);
}

void ZoomInText::OnFrame() {
    timePassed += Time::Delta();
    // At a scaleSpeed of 0.2 the curve reaches time 1 after 5 game seconds.
    const float s = _selectedScaleEasing->Evaluate(timePassed * scaleSpeed);
    Owner().SetLocalScale({s, s, 1});
    const Vec3 at = Owner().Position();
    // The sway is an absolute x, not an offset from where the text was placed.
    Owner().SetPosition({horizontalOffset.Evaluate(timePassed * horizontalSpeed) * maxOffset, at.y, at.z});
}

void ZoomInText::DisableText(int gameState) {
    if (gameState != RoundStarted) return;
    // OnFrame has overwritten x, so the original place is put back for the next showing. The zero
    // scale then keeps the text unseen until OnFrame scales it again.
    Owner().SetPosition(origPos);
    Owner().SetLocalScale({0, 0, 0});
    Owner().SetActive(false);
}

void SlideInEffect::Describe(Type<SlideInEffect>& type) {
    type.Field("from", &SlideInEffect::from).Field("slideSpeed", &SlideInEffect::slideSpeed);
}

void SlideInEffect::OnEnable() {
    // Home is read anew at each enabling. This relies on OnDisable having put the element back, or
    // a point halfway along a slide would become the new home.
    targetPos = PlacedAt(Owner());
    Vec2 away = targetPos;
    switch (from) {
        case FromDirection::Left: away.x -= Distance; break;
        case FromDirection::Right: away.x += Distance; break;
        case FromDirection::Top: away.y += Distance; break;
        case FromDirection::Bottom: away.y -= Distance; break;
    }
    // With home at (100, 50), a slide from the left starts at (-500, 50).
    PlaceAt(Owner(), away);
    targetPosReached = false;
}

void SlideInEffect::OnDisable() {
    // A slide cut short leaves the element at home.
    PlaceAt(Owner(), targetPos);
}

void SlideInEffect::OnFrame() {
    if (targetPosReached) return;
    const float step = slideSpeed * Time::Delta();
    const Vec2 at = PlacedAt(Owner());
    const Vec2 toGo = targetPos - at;
    // Within one step of home it takes home itself, which prevents overshoot and lets the exact
    // comparison below succeed. At a slideSpeed of 1200 the 600 units take half a second.
    const Vec2 next = toGo.Length() <= step ? targetPos : at + toGo.Normalized() * step;
    PlaceAt(Owner(), next);
    if (next == targetPos) targetPosReached = true;
}

void MoveOnEnable::Describe(Type<MoveOnEnable>& type) {
    type.Field("moveVector", &MoveOnEnable::moveVector)
        .Field("moveTime", &MoveOnEnable::moveTime)
        .Field("curve", &MoveOnEnable::curve, Required)
        .Field("moveOnlyOnce", &MoveOnEnable::moveOnlyOnce);
}

void MoveOnEnable::OnEnable() {
    // startPosition still holds what the first Tick recorded, so the vector is not added a second
    // time.
    if (moveOnlyOnce && _movedAlready)
        PlaceAt(Owner(), startPosition + moveVector);
    else
        Start(Tick());
    _movedAlready = true;
}

Routine MoveOnEnable::Tick() {
    // Read on every run: with moveOnlyOnce off, each move starts from where the element then
    // stands.
    startPosition = PlacedAt(Owner());
    float clock = 0;
    while (clock < moveTime) {
        // The clamp makes the last sample fall exactly on curve time 1. With a moveTime of 0 the
        // loop is skipped, so nothing is divided by zero and the element stays put.
        clock = std::min(clock + Time::Delta(), moveTime);
        const float v = curve.Evaluate(clock / moveTime);
        PlaceAt(Owner(), startPosition + moveVector * v);
        co_await NextFrame();
    }
}

}  // namespace kelto
