/*
 * Gives a touching car its boost and a kick, then hides the pick-up until a timer calls `Show`.
 * `triggered` is set for that whole time, so one appearance is spent once.
 */
#include "match/props/energy_boost.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"
#include "match/props/car_parts.h"
#include "match/props/prop_sound.h"

namespace kelto {
namespace {

constexpr float Kick = 100;          // units/s along the body's own way
constexpr float ComesBackAfter = 2;  // game seconds

}  // namespace

KELTO_COMPONENT(EnergyBoost);

void EnergyBoost::Describe(Type<EnergyBoost>& type) {
    type.Field("RandomSpawnChance", &EnergyBoost::RandomSpawnChance)
        .Field("ChanceOutOfAHundred", &EnergyBoost::ChanceOutOfAHundred)
        .Operation("Show", &EnergyBoost::Show);
}

void EnergyBoost::OnStart() {
    // A draw above the chance hides it: with 30, a draw of 31 does and 30 does not. No timer is
    // started here, so nothing in this class brings it back by itself.
    if (RandomSpawnChance && ChanceOutOfAHundred < Random::Range(1, 101)) Owner().SetActive(false);
}

void EnergyBoost::OnTriggerEnter(Collider& other) {
    if (triggered || !CarParts::IsPickupPart(other.Owner())) return;
    // Set first, because several pieces of one car can touch the pick-up.
    triggered = true;
    Owner().SetActive(false);
    if (CarBehavior* car = CarParts::CarOf(other.Owner())) car->Boost();
    // Each body is kicked along its own velocity, so one moving at 30 units/s leaves at 130 in the
    // same direction.
    for (Rigidbody2D* body : CarParts::SiblingBodies(other.Owner()))
        body->SetVelocity(body->Velocity() + body->Velocity().Normalized() * Kick);
    PlayPropSound("boost", 0.7f);
    // The object is already inactive here, so its return depends on the timer still running.
    Invoke([this] { Show(); }, ComesBackAfter);
}

void EnergyBoost::Show() {
    Owner().SetActive(true);
    triggered = false;
}

}  // namespace kelto
