/*
 * Throws cars and balls away from the bumper's centre, with a force that grows with the spin of
 * its core. `OnFrame` builds the spin up, a collision passes the checks and goes to `Fire`, and
 * `Fire` spends the whole charge and starts a short timer. While that timer runs, `wait` blocks
 * further hits and `spin` holds the core still; the timer's end releases both.
 */
#include "match/props/bumber.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"
#include "match/props/car_parts.h"
#include "match/props/prop_sound.h"

namespace kelto {
namespace {

constexpr float FullPush = 400;     // units/s added at full charge with a multiplier of 1
constexpr float RecoilShare = 0.1f;  // of the push, given back to the bumper's own body
constexpr float HitWait = 0.1f;     // game seconds

}  // namespace

KELTO_COMPONENT(Bumber);

void Bumber::Describe(Type<Bumber>& type) {
    type.Field("spinningCore", &Bumber::spinningCore)
        .Field("coolDown", &Bumber::coolDown)
        .Field("RotationAccelerationMultiplier", &Bumber::RotationAccelerationMultiplier)
        .Field("BumperForceMultiplierBall", &Bumber::BumperForceMultiplierBall)
        .Field("BumperForceMultiplierOther", &Bumber::BumperForceMultiplierOther)
        .Field("UseRecoil", &Bumber::UseRecoil)
        .Field("RecoilMultiplier", &Bumber::RecoilMultiplier)
        .Field("spin", &Bumber::spin)
        .Field("maxRotationSpeed", &Bumber::maxRotationSpeed)
        .Field("rotate", &Bumber::rotate)
        .Field("rotationAccelerationPerUpdate", &Bumber::rotationAccelerationPerUpdate);
}

void Bumber::OnFrame() {
    // The charge is the spin itself, so a bumper without a core never builds any.
    if (!spin || !spinningCore) return;
    if (rotate >= maxRotationSpeed) {
        rotate = maxRotationSpeed;
        if (coolDown) coolDown->Owner().SetActive(false);
    } else {
        // The gain is per frame, not per second: at 20 a frame with a multiplier of 1, 980 is
        // reached after 49 frames, and the frame after that hides the faded face.
        rotate += RotationAccelerationMultiplier * rotationAccelerationPerUpdate;
        if (coolDown) coolDown->color.a = 1 - rotate / maxRotationSpeed;
    }
    spinningCore->SetLocalAngle(spinningCore->LocalAngle() + rotate * Time::Delta());
}

void Bumber::OnCollisionEnter(const Collision& hit) {
    if (wait > 0 || !hit.other || !hit.otherBody) return;
    SceneObject& other = hit.other->Owner();
    if (!CarParts::IsAnyPart(other) && !CarParts::IsBall(other)) return;
    const Vec2 away = (other.Position() - Owner().Position()).XY().Normalized();
    Fire(away, other, *hit.otherBody);
}

void Bumber::Fire(Vec2 away, SceneObject& other, Rigidbody2D& otherBody) {
    // Read before `rotate` is reset below, or every push would be zero. At a spin of 490 the
    // charge is 0.5, so a multiplier of 1 adds 200 units/s to the target and 20 the other way to
    // the bumper.
    const float charge = Charge();
    PlayPropSound(Random::Chance(0.5f) ? "Bumber2" : "Bumber1", 0.7f);
    PlayPropSound("BumberCharge", 0.3f);
    if (CarParts::IsBall(other)) {
        otherBody.SetVelocity(otherBody.Velocity() + away * (BumperForceMultiplierBall * FullPush * charge));
        Recoil(away, BumperForceMultiplierBall, charge);
    } else {
        if (CarBehavior* car = CarParts::CarOf(other)) car->CanJump();
        // Every body of the car gets the same added velocity, so it is thrown as a whole and not
        // by the one piece that was hit.
        for (Rigidbody2D* body : CarParts::SiblingBodies(other))
            body->SetVelocity(body->Velocity() + away * (BumperForceMultiplierOther * FullPush * charge));
        Recoil(away, BumperForceMultiplierOther, charge);
    }
    spin = false;
    // Must be set before the timer starts, since the routine takes its length from `wait`.
    wait = HitWait;
    rotate = 0;
    if (coolDown) {
        coolDown->Owner().SetActive(true);
        coolDown->color.a = 1;
    }
    if (auto* animator = Owner().Get<Animator>()) animator->SetTrigger("Fire");
    Start(StartTimer());
}

void Bumber::Recoil(Vec2 away, float multiplier, float charge) {
    auto* own = Owner().Get<Rigidbody2D>();
    if (!UseRecoil || !own) return;
    own->SetVelocity(own->Velocity() - away * (multiplier * FullPush * RecoilShare * RecoilMultiplier * charge));
}

Routine Bumber::StartTimer() {
    co_await Seconds(wait);
    // Nothing counts `wait` down; it stays at its full value until it is cleared here.
    wait = 0;
    spin = true;
}

}  // namespace kelto
