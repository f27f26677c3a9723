/*
 * Turns the spin its car asks for into angular velocity at the next physics step, and keeps a list
 * of the ground colliders that the wheel's trigger overlaps, from which it tells the car about
 * touching and leaving ground. Breaking the joint goes through the car's RemoveTyre; after Detach
 * the wheel neither reports to the car nor throws dust. The dust is a scene object of its own,
 * moved to the wheel while it is driven on the ground and destroyed with it.
 */
#include "match/car/tyre_behaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/joint2d.h"
#include "engine/assets/assets.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"
#include "match/car/match_view.h"

namespace kelto {

KELTO_COMPONENT(TyreBehaviour);

namespace {
// A factor of 2 takes about 50 steps to fade back to 1.
constexpr float BoostDecayPerStep = 0.02f;
constexpr float ContinuousDetectionSeconds = 2;
constexpr float DustReferenceRadius = 5;  // units: a wheel of this size throws the template's dust as it stands
constexpr float DustBackLeft = 60, DustBackRight = -60;  // degrees the spray turns from straight up
}  // namespace

void TyreBehaviour::Describe(Type<TyreBehaviour>& type) {
    type.Field("wheelJoint", &TyreBehaviour::wheelJoint)
        .Field("addWheelJointAutomatically", &TyreBehaviour::addWheelJointAutomatically)
        .Field("useCustomSuspensionAngle", &TyreBehaviour::useCustomSuspensionAngle)
        .Field("customSuspensionAngle", &TyreBehaviour::customSuspensionAngle)
        .Field("bonusVelocityFactor", &TyreBehaviour::bonusVelocityFactor)
        .Operation("BreakJoint", &TyreBehaviour::BreakJoint);
}

void TyreBehaviour::OnCreate() {
    if (Owner().Parent()) _carScript = Ref<CarBehavior>(Owner().Parent()->Get<CarBehavior>());
}

void TyreBehaviour::OnStart() {
    // A second try for a wheel that had no car when it was created; a car already found or given
    // by SetCar is kept.
    if (!_carScript && Owner().Parent()) _carScript = Ref<CarBehavior>(Owner().Parent()->Get<CarBehavior>());
    WheelJoint2D* joint = wheelJoint.Get();
    if (!useCustomSuspensionAngle || !joint) return;
    float angle = customSuspensionAngle;
    // Mirrors the angle about the vertical: 60 becomes 120, while the default 90 stays as it is.
    if (Owner().LocalScale().x < 0) angle = 180 - angle;
    customSuspensionAngle = angle;
    JointSuspension2D suspension = joint->Suspension();
    suspension.angle = angle;
    joint->SetSuspension(suspension);
}

WheelJoint2D* TyreBehaviour::GetWheelJoint() const {
    return wheelJoint.Get();
}

void TyreBehaviour::SetWheelJoint(WheelJoint2D* joint) {
    wheelJoint = Ref<WheelJoint2D>(joint);
}

// Takes the first solid circle and passes over triggers, so the larger sensing disc is not
// measured by mistake. The world y scale counts without its sign, and a wheel with no solid circle
// gives 0.
float TyreBehaviour::Radius() const {
    // Asked several times a frame for every tyre: the components are walked without a list of them.
    for (const auto& component : Owner().Components())
        if (auto* circle = ComponentCast<CircleCollider2D>(component.get());
            circle && !SceneObject::IsGone(*circle) && !circle->IsTrigger())
            return circle->Radius() * std::abs(Owner().LossyScale().y);
    return 0;
}

Rigidbody2D* TyreBehaviour::Body() const {
    return Get<Rigidbody2D>();
}

void TyreBehaviour::SetVelocity(float degreesPerSecond) {
    const CarBehavior* car = _carScript.Get();
    // The two boosts multiply: 300 degrees per second with a factor of 2 on a boosted car gives
    // 1200. The value waits for the next physics step, and a further call before then replaces it.
    _givenVelocity = bonusVelocityFactor * degreesPerSecond * (car && car->Boosted() ? 2.f : 1.f);
}

void TyreBehaviour::OnPhysicsStep() {
    // The factor holds while the wheel is on the pad and fades only off it, with 1 as the floor.
    if (!collidingWithBoostMat) bonusVelocityFactor = std::max(1.f, bonusVelocityFactor - BoostDecayPerStep);
    // Zero means not driven: the body keeps the spin it has, so asking for 0 lets the wheel roll
    // on and does not brake it.
    if (_givenVelocity != 0)
        if (auto* body = Body()) body->SetAngularVelocity(_givenVelocity);
    // Each request lasts one step, so the car has to ask again for every step it wants to drive.
    _givenVelocity = 0;
}

bool TyreBehaviour::IsGround(const Collider& other) const {
    return other.HasTag("Ground") || other.HasTag("FootballGoal");
}

void TyreBehaviour::OnTriggerEnter(Collider& other) {
    if (!IsGround(other)) return;
    // A collider that enters again is stored once, so a single exit is enough to clear it.
    if (std::find(grounds.begin(), grounds.end(), Ref<Collider>(other)) == grounds.end()) grounds.emplace_back(other);
    _onGround = true;
    // A wheel knocked off its car grounds it no more.
    if (CarBehavior* car = _carScript.Get(); car && !_detached) car->TyreTouchedGround(Owner());
}

void TyreBehaviour::OnTriggerExit(Collider& other) {
    if (!IsGround(other)) return;
    // Refs to colliders that are gone are dropped as well, or they would keep the wheel grounded
    // with nothing under it.
    std::erase_if(grounds, [&](const Ref<Collider>& g) { return !g || g == Ref<Collider>(other); });
    // On the seam of two ground pieces, leaving one changes nothing; the car hears of it when the
    // last is left.
    if (!grounds.empty()) return;
    _onGround = false;
    if (CarBehavior* car = _carScript.Get(); car && !_detached) car->TyreLeftGround(Owner());
}

void TyreBehaviour::SetCar(CarBehavior& car) {
    _carScript = Ref<CarBehavior>(car);
}

void TyreBehaviour::Detach() {
    _detached = true;
    // Drops a spin that was already asked for, so the next step does not drive the loose wheel.
    _givenVelocity = 0;
}

void TyreBehaviour::BreakJoint() {
    if (HasTag("InvisibleTyre") || MatchView::Current().GameMode() == GameMode::Football) return;
    if (CarBehavior* car = _carScript.Get()) car->RemoveTyre(*this);
    Owner().SetTag("DetachedPart");
    if (auto* body = Body()) body->SetCollisionDetection(CollisionDetection2D::Continuous);
    // The wheel may be destroyed before the delay is over, so the callback holds a Ref and checks
    // it.
    Invoke([self = Ref<TyreBehaviour>(this)] {
        if (self) self->ToggleCollisionDetectionMode();
    }, ContinuousDetectionSeconds);
}

void TyreBehaviour::InitTyreDust(const Template& dust) {
    SceneObject& made = Assets::Instantiate(dust, Owner().Position());
    auto* particles = made.Get<ParticleSystem>();
    if (!particles) {
        // A template without a particle system leaves no stray object behind, and OnFrame then has
        // no dust to handle.
        SceneObject::Destroy(made);
        return;
    }
    // A wheel of radius 2.5 gives k = 0.5 and so half the rate, speed and size. The radius is read
    // once, so later scaling of the wheel does not change its dust.
    const float k = Radius() / DustReferenceRadius;
    particles->rateOverTime *= k;
    particles->startSpeed = {particles->startSpeed.min * k, particles->startSpeed.max * k};
    particles->startSize = {particles->startSize.min * k, particles->startSize.max * k};
    particles->Stop();
    _particleSystem = Ref<ParticleSystem>(particles);
}

void TyreBehaviour::OnFrame() {
    ParticleSystem* particles = _particleSystem.Get();
    if (!particles) return;
    const CarBehavior* car = _carScript.Get();
    // The car's input with its sign turned; a detached wheel or one without a car counts as not
    // driven, which stops its dust.
    const float v = car && !_detached ? -car->Input() : 0;
    if (!_onGround || v == 0) {
        if (particles->IsPlaying()) particles->Stop();
        return;
    }
    const Vec3 at = Owner().Position();
    SceneObject& dust = particles->Owner();
    // Half a radius below the centre: a wheel of radius 4 at height 10 has its dust at height 8.
    dust.SetPosition({at.x, at.y - 0.5f * Radius(), 0});
    // A wheel rolling the car right (v above 0) throws its dust up to the left, and the other way round.
    dust.SetAngle(v < 0 ? DustBackRight : DustBackLeft);
    if (!particles->IsPlaying()) particles->Play();
}

void TyreBehaviour::OnDestroy() {
    // The dust was made without the wheel as its parent, so it would stay in the scene if it were
    // not destroyed here.
    if (ParticleSystem* particles = _particleSystem.Get()) SceneObject::Destroy(particles->Owner());
}

void TyreBehaviour::ToggleCollisionDetectionMode() {
    if (auto* body = Body()) body->SetCollisionDetection(CollisionDetection2D::Continuous);
}

}  // namespace kelto
