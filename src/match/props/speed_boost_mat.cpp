/*
 * Marks the tyres that touch a pad and leaves the use of those marks to the wheel. Each stay call
 * sets the flag and the factor again, so they hold for as long as the tyre is inside; leaving
 * clears the flag and the step count.
 */
#include "match/props/speed_boost_mat.h"

#include "engine/physics/collider.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"
#include "match/car/tyre_behaviour.h"

namespace kelto {
namespace {

constexpr float BoostFactor = 2;

}  // namespace

KELTO_COMPONENT(SpeedBoostMat);

void SpeedBoostMat::Describe(Type<SpeedBoostMat>& type) {
    type.Field("boostAmount", &SpeedBoostMat::boostAmount)
        .Field("torqueAmount", &SpeedBoostMat::torqueAmount)
        .Field("debugColorsEnabled", &SpeedBoostMat::debugColorsEnabled);
}

void SpeedBoostMat::Tint(Collider& wheel, Color color) {
    if (auto* sprite = wheel.Owner().Get<SpriteRenderer>()) sprite->color = color;
}

void SpeedBoostMat::OnTriggerStay(Collider& other) {
    if (!other.Owner().HasTag("Tyre")) return;
    auto* tyre = other.Owner().Get<TyreBehaviour>();
    if (!tyre) return;
    tyre->collidingWithBoostMat = true;
    tyre->bonusVelocityFactor = BoostFactor;
    if (debugColorsEnabled) Tint(other, {1, 0, 1, 1});
}

void SpeedBoostMat::OnTriggerExit(Collider& other) {
    if (!other.Owner().HasTag("Tyre")) return;
    auto* tyre = other.Owner().Get<TyreBehaviour>();
    if (!tyre) return;
    // The factor is deliberately not reset here, as the wheel winds it down itself. `boostSteps`,
    // which SpeedLightScript raises on each entry, goes back to zero.
    tyre->collidingWithBoostMat = false;
    tyre->boostSteps = 0;
    if (debugColorsEnabled) Tint(other, {1, 1, 1, 1});
}

}  // namespace kelto
