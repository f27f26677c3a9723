/*
 * Hits by car parts raise a step count, and the contact that finds it full sets off a chain:
 * StartExplosion freezes the ball and fires the blast, HomingExplosion picks the target,
 * HangAndShoot lifts the ball, releases it and shoots, and CoolDown then holds the charge at zero.
 * `dontExplode` gates the chain, being set after the shot and counted down by CoolDown. The hang
 * and the waits run on real seconds, while the cool-down is measured on the game clock.
 */
#include "ballgames/balls/energyball.h"

#include <algorithm>
#include <cmath>

#include "ballgames/goals/football_goal.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "match/car/car_behavior.h"
#include "match/hazards/ball_force_explosion.h"

namespace kelto {
namespace {

constexpr float HangStep = 0.02f;  // real seconds between the steps of the hang
constexpr float CoolDownPass = 0.2f;

bool IsCarPart(const SceneObject& what) {
    for (const char* tag : {"Body", "InvisibleTyre", "Helmet", "Tyre", "Part"})
        if (what.HasTag(tag)) return true;
    return false;
}

/// The first object from `what` up whose name holds "Car", the object itself included.
const SceneObject* CarOf(const SceneObject& what) {
    for (const SceneObject* at = &what; at; at = at->Parent())
        if (at->Name().find("Car") != std::string::npos) return at;
    return nullptr;
}

}  // namespace

KELTO_COMPONENT(Energyball);

void Energyball::Describe(Type<Energyball>& type) {
    type.Field("BallVelocityAfterBlast", &Energyball::BallVelocityAfterBlast)
        .Field("BlastCooldown", &Energyball::BlastCooldown)
        .Field("PreBlastAirHangTime", &Energyball::PreBlastAirHangTime)
        .Field("EnergyBlastForce", &Energyball::EnergyBlastForce)
        .Field("RequiredImpactForceToPowerUp", &Energyball::RequiredImpactForceToPowerUp)
        .Field("PowerUpStepsBeforeBlast", &Energyball::PowerUpStepsBeforeBlast)
        .Operation("StartExplosion", &Energyball::StartExplosion)
        .Operation("UpdateBallGraphics", &Energyball::UpdateBallGraphics);
}

void Energyball::OnCreate() {
    const int steps = PowerUpStepsBeforeBlast;
    // One step would divide by zero. The division is in whole numbers: 10 steps give 255 / 9 = 28,
    // so step 9 leaves 255 - 252 = 3 of 255, and at step 10 UpdateBallGraphics cuts the negative
    // result to zero.
    alphaStep = steps == 1 ? 0.f : static_cast<float>(255 / (steps - 1));
    if (auto* blast = Get<BallForceExplosion>()) bfe = *blast;
    if (SceneObject* middle = Owner().Find("Middle"))
        if (auto* sprite = middle->Get<SpriteRenderer>()) middleRenderer = *sprite;
}

void Energyball::OnEnable() {
    Football::OnEnable();
    // Reset clears the steps without redrawing, so a ball enabled again needs this to show a full
    // core.
    if (middleRenderer) UpdateBallGraphics();
}

void Energyball::OnDisable() {
    Reset();
}

void Energyball::OnDestroy() {
    Reset();
}

void Energyball::Reset() {
    exploding = false;
    dontExplode = 0;
    currentPowerUpStep = 0;
}

void Energyball::UpdateBallGraphics() {
    if (!middleRenderer) return;
    const float a = 255 - alphaStep * static_cast<float>(currentPowerUpStep);
    middleRenderer->color.a = a < 0 ? 0 : a / 255;
}

void Energyball::OnCollisionEnter(const Collision& hit) {
    Rigidbody2D* other = hit.otherBody.Get();
    Rigidbody2D* own = Body();
    if (!other || !own || !hit.other) return;
    const float energy = hit.relativeVelocity.LengthSquared() * (other->Mass() + own->Mass());
    const SceneObject& what = hit.other->Owner();
    const float needed = RequiredImpactForceToPowerUp;
    if (IsCarPart(what)) {
        // With the default threshold of 1e7, an energy of 1.5e7 adds one step and 3e7 adds two,
        // while anything above 1.5e8 fills all ten at once. A hit at or below the threshold leaves
        // both the charge and the last powering player as they were.
        if (energy > needed) {
            ++currentPowerUpStep;
            UpdateBallGraphics();
            // The CarBehavior must sit on the nearest object, going up, whose name holds "Car";
            // otherwise `lastHitByP1` keeps its earlier value.
            if (const SceneObject* car = CarOf(what))
                if (const auto* behavior = car->Get<CarBehavior>()) lastHitByP1 = behavior->GetPlayer() == 1;
        }
        if (energy > 2 * needed) ++currentPowerUpStep;
        if (energy > 1.5f * needed * static_cast<float>(PowerUpStepsBeforeBlast))
            currentPowerUpStep = PowerUpStepsBeforeBlast;
    }
    PlayContactSound(what, energy, 1);
    if (currentPowerUpStep >= PowerUpStepsBeforeBlast) StartExplosion();
}

void Energyball::StartExplosion() {
    // This comes before the count is cleared, so a refused blast changes nothing.
    if (dontExplode > 0) return;
    currentPowerUpStep = 0;
    if (Rigidbody2D* body = Body()) {
        // The ball stays frozen through the hang; HangAndShoot moves it by setting its position
        // and lifts the freeze just before the shot.
        body->SetFreezePosition(true, true);
        body->SetFreezeRotation(true);
        body->SetAngularVelocity(0);
        body->SetVelocity({});
    }
    if (bfe) bfe->ForceExplode(EnergyBlastForce);
    HomingExplosion(0);
}

void Energyball::HomingExplosion(float) {
    exploding = true;
    // The goal trigger where the last powering player scores.
    const std::string_view name = lastHitByP1 ? "Goal1" : "Goal2";
    const SceneObject* goal = World::Find(name);
    for (const FootballGoal* trigger : World::FindObjectsOfType<FootballGoal>())
        if (!goal && trigger->Owner().Name() == name) goal = &trigger->Owner();
    // Without a goal to aim at the ball rises and drops back into play rather than hang for good.
    const Vec2 target = goal ? goal->Position().XY() : Owner().Position().XY() + Vec2{0, 1};
    Start(HangAndShoot(target));
}

Routine Energyball::HangAndShoot(Vec2 target) {
    Rigidbody2D* body = Body();
    // The default 0.8 s makes 40 steps, so a goal 200 units higher gives a rise of 5 units a step.
    // The divisor is held at 1 or more because a hang shorter than one step gives zero steps.
    int steps = static_cast<int>(PreBlastAirHangTime / HangStep);
    const float rise = std::abs(Owner().Position().y - target.y) / static_cast<float>(std::max(1, steps));
    const float turn = (body ? body->Rotation() : Owner().Angle()) / static_cast<float>(std::max(1, steps));
    while (steps > 0) {
        --steps;
        if (body) {
            body->SetPosition(body->Position() + Vec2{0, rise});
            body->SetRotation(body->Rotation() - turn);
        }
        co_await RealSeconds(HangStep);
        // Fetched again after each wait, because the body may have gone in the meantime.
        body = Body();
    }
    exploding = false;
    if (body) {
        // Cleared before the impulse, so that the shot depends on `BallVelocityAfterBlast` and the
        // mass alone.
        body->SetVelocity({});
        body->SetRotation(0);
        const Vec2 direction = (target - body->Position()).Normalized();
        body->SetFreezePosition(false, false);
        body->SetFreezeRotation(false);
        body->AddForce(direction * BallVelocityAfterBlast, ForceMode2D::Impulse);
    }
    // Must be set before CoolDown starts, since its loop ends at once on zero.
    dontExplode = BlastCooldown;
    // StartExplosion zeroed the steps without redrawing, so barring new hits the core stays dim
    // until this call.
    UpdateBallGraphics();
    Start(CoolDown());
}

Routine Energyball::CoolDown() {
    bool first = true;
    double last = Time::Now();
    while (dontExplode > 0) {
        const double now = Time::Now();
        // The first pass has no earlier time to measure from and takes a flat 0.2; later ones take
        // the game time that really passed.
        dontExplode -= first ? CoolDownPass : static_cast<float>(now - last);
        last = now;
        first = false;
        // Cleared on every pass, so steps gained between two passes are lost.
        currentPowerUpStep = 0;
        co_await RealSeconds(CoolDownPass);
    }
}

void Energyball::SetSortingOrder(int order) {
    SceneObject* middle = Owner().Find("Middle");
    if (!middle) return;
    // Relies on the child order under "Middle": the trail first, then up to five sprites. The
    // ball's own sprite is not touched.
    if (middle->ChildCount() > 0)
        if (auto* trail = middle->Child(0)->Get<TrailRenderer>()) trail->sortingOrder = order;
    for (int i = 1; i <= 5 && i < middle->ChildCount(); ++i)
        if (auto* sprite = middle->Child(i)->Get<SpriteRenderer>()) sprite->sortingOrder = order;
}

}  // namespace kelto
