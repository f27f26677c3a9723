/*
 * Drives sprites, trails and particles from a car's drive value, and a trail's width from the
 * motion of its body. DriveToggle finds the car in its parents at the start, and its subclasses
 * ask Active() on each frame; DriveAlphaFade does the fading and leaves reading and writing the
 * colour to two hooks. controlParticlesByGasPedal stands outside that family with its own repeated
 * search for the car, and TrailWidthBehaviour works in the physics step without the drive value.
 */
#include "match/car/drive_toggles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/draw_values.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"

namespace kelto {

KELTO_ABSTRACT(DriveToggle);
KELTO_ABSTRACT(DriveAlphaFade);
KELTO_COMPONENT(ToggleRendererAlpha);
KELTO_COMPONENT(ToggleRendererEffect);
KELTO_COMPONENT(ToggleTrailRendererAlpha);
KELTO_COMPONENT(ParticleAnimationToggleFade);
KELTO_COMPONENT(TrailWidthBehaviour);
KELTO_COMPONENT(controlParticlesByGasPedal);

namespace {
constexpr float DriveThreshold = 0.1f;
constexpr float TrailMinSpeed = 70;  // units/s
constexpr float TrailWidth = 12, TrailWidthPerDegree = 20.f / 90;
}  // namespace

void DriveToggle::Describe(Type<DriveToggle>& type) {
    type.Field("toggleOnlyForward", &DriveToggle::toggleOnlyForward);
}

bool DriveToggle::Active(float drive, bool onlyForward, bool mirrored) {
    if (!onlyForward) return drive < -DriveThreshold || drive > DriveThreshold;
    return mirrored ? drive > DriveThreshold : drive < -DriveThreshold;
}

// A subclass that overrides this must call it, since the car is looked up only here and without it
// Active() stays false.
void DriveToggle::OnStart() {
    _car = Ref<CarBehavior>(Owner().GetInParent<CarBehavior>());
}

// A missing or destroyed car counts as not driving, so effects fall back to their dim or hidden
// state.
bool DriveToggle::Active() const {
    const CarBehavior* car = _car.Get();
    return car && Active(car->Input(), toggleOnlyForward, car->IsMirrored());
}

void DriveAlphaFade::Describe(Type<DriveAlphaFade>& type) {
    type.Field("maxAlpha", &DriveAlphaFade::maxAlpha)
        .Field("minAlpha", &DriveAlphaFade::minAlpha)
        .Field("speed", &DriveAlphaFade::speed);
}

void DriveAlphaFade::OnStart() {
    DriveToggle::OnStart();
    // The colour is taken before the first fade writes to the target. From then on OnFrame
    // rewrites the whole colour from this copy, so a colour set on the target later does not last.
    if (std::optional<Color> color = TargetColor()) _origColor = *color;
}

void DriveAlphaFade::OnFrame() {
    // At a speed of 2 and frames of 0.1 s, alpha moves by 0.2 a frame and goes from 0 to 1 in five
    // frames.
    _alpha += (Active() ? 1 : -1) * Time::Delta() * speed;
    // std::clamp needs minAlpha to be no greater than maxAlpha. The clamp also lifts the starting
    // alpha of 0 to minAlpha on the first frame.
    _alpha = std::clamp(_alpha, minAlpha, maxAlpha);
    SetTargetColor(_origColor.WithAlpha(_alpha));
}

std::optional<Color> ToggleRendererAlpha::TargetColor() const {
    if (const auto* sprite = Get<SpriteRenderer>()) return sprite->color;
    return std::nullopt;
}

void ToggleRendererAlpha::SetTargetColor(Color color) {
    if (auto* sprite = Get<SpriteRenderer>()) sprite->color = color;
}

void ToggleRendererEffect::Describe(Type<ToggleRendererEffect>&) {}

void ToggleRendererEffect::OnFrame() {
    auto* sprite = Get<SpriteRenderer>();
    // The renderer is touched only when its state differs from the wanted one.
    if (sprite && sprite->Enabled() != Active()) sprite->SetEnabled(Active());
}

std::optional<Color> ToggleTrailRendererAlpha::TargetColor() const {
    if (const auto* trail = Get<TrailRenderer>()) return trail->startColor;
    return std::nullopt;
}

void ToggleTrailRendererAlpha::SetTargetColor(Color color) {
    if (auto* trail = Get<TrailRenderer>()) trail->startColor = color;
}

void ParticleAnimationToggleFade::Describe(Type<ParticleAnimationToggleFade>& type) {
    type.Field("minAlpha", &ParticleAnimationToggleFade::minAlpha)
        .Field("maxAlpha", &ParticleAnimationToggleFade::maxAlpha);
}

void ParticleAnimationToggleFade::OnStart() {
    DriveToggle::OnStart();
    SetAlpha(minAlpha);
}

// White replaces whatever colour the particles had, and both ends of the range are equal, so the
// colour does not vary between particles.
void ParticleAnimationToggleFade::SetAlpha(float alpha) {
    _alpha = alpha;
    const Color white = colors::White.WithAlpha(alpha);
    if (auto* particles = Get<ParticleSystem>()) particles->startColor = {white, white};
}

// Alpha jumps between the two levels without a fade; comparing with _alpha first keeps the colour
// from being written again while nothing changes.
void ParticleAnimationToggleFade::OnFrame() {
    const bool active = Active();
    if (active && _alpha < maxAlpha)
        SetAlpha(maxAlpha);
    else if (!active && _alpha > minAlpha)
        SetAlpha(minAlpha);
}

void controlParticlesByGasPedal::Describe(Type<controlParticlesByGasPedal>& type) {
    type.Field("car", &controlParticlesByGasPedal::car)
        .Field("forward", &controlParticlesByGasPedal::forward)
        .Field("backward", &controlParticlesByGasPedal::backward)
        .Field("useAlphaFade", &controlParticlesByGasPedal::useAlphaFade)
        .Field("maxAlpha", &controlParticlesByGasPedal::maxAlpha)
        .Field("minAlpha", &controlParticlesByGasPedal::minAlpha)
        .Field("appearSpeed", &controlParticlesByGasPedal::appearSpeed)
        .Field("fadeSpeed", &controlParticlesByGasPedal::fadeSpeed);
}

// With forward alone set, a drive of 0.5 gives false on an unmirrored car and true on a mirrored
// one, where the swap has moved the flag to backward. With both flags set the mirror makes no
// difference.
bool controlParticlesByGasPedal::Pressed(float drive, bool forward, bool backward, bool mirrored) {
    // A mirrored car's forward is the other way; the mirror decides, not the player number.
    if (mirrored) std::swap(forward, backward);
    return (forward && drive < -DriveThreshold) || (backward && drive > DriveThreshold);
}

void controlParticlesByGasPedal::SetAlpha(float alpha) {
    const Color color = _origcolor.WithAlpha(alpha);
    if (auto* particles = Get<ParticleSystem>()) particles->startColor = {color, color};
}

void controlParticlesByGasPedal::OnFrame() {
    if (!init) {
        // A car given through the field wins over the search in the parents.
        if (!car) car = Ref<CarBehavior>(Owner().GetInParent<CarBehavior>());
        if (!car) return;
        // This has to come before the first SetAlpha, which overwrites the start colour it reads.
        if (auto* particles = Get<ParticleSystem>()) _origcolor = particles->startColor.max;
        init = true;
    }
    const CarBehavior* driven = car.Get();
    // Once init is set the search is not repeated, so if the car goes away the particles keep
    // their last alpha.
    if (!driven) return;
    const bool pressed = Pressed(driven->Input(), forward, backward, driven->IsMirrored());
    if (useAlphaFade) {
        _alpha += pressed ? Time::Delta() * appearSpeed : -Time::Delta() * fadeSpeed;
        _alpha = std::clamp(_alpha, minAlpha, maxAlpha);
        SetAlpha(_alpha);
    } else {
        // Without the fade, the pressed alpha is the one the particles started with; minAlpha and
        // maxAlpha play no part.
        SetAlpha(pressed ? _origcolor.a : 0);
    }
}

void TrailWidthBehaviour::Describe(Type<TrailWidthBehaviour>&) {}

float TrailWidthBehaviour::WidthFor(float speed, float degreesOffCourse) {
    if (speed < TrailMinSpeed) return TrailWidth;
    // Rolling backwards is as straight as rolling forwards, so angles fold at 90: 120 degrees
    // becomes 60 and gives 12 + 60 * 20 / 90, about 25.3 units.
    const float a = degreesOffCourse > 90 ? 180 - degreesOffCourse : degreesOffCourse;
    return TrailWidth + a * TrailWidthPerDegree;
}

void TrailWidthBehaviour::OnPhysicsStep() {
    auto* trail = Get<TrailRenderer>();
    // The search begins at the parent, which passes over a body on the trail's own object.
    const Rigidbody2D* body = Owner().Parent() ? Owner().Parent()->GetInParent<Rigidbody2D>() : nullptr;
    if (!trail || !body) return;
    const Vec2 v = body->Velocity();
    const float speed = v.Length();
    const Vec3 right = body->Owner().Right();
    float degrees = 0;
    // At rest there is no direction to measure and the division below would be by zero.
    if (speed > 0) {
        // Rounding can carry the quotient just past 1, where acos returns NaN.
        const float cosine = std::clamp((v.x * right.x + v.y * right.y) / speed, -1.f, 1.f);
        degrees = std::acos(cosine) * 180 / std::numbers::pi_v<float>;
    }
    trail->startWidth = WidthFor(speed, degrees);
}

}  // namespace kelto
