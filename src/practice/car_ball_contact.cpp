// The practice car's ball contact: a ball that leaves the car from its front is shot at the other side's goal, one
// that leaves from its middle or back is flipped.
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/events/nb_kelto_event_manager.h"
#include "core/utilities/debug.h"
#include "core/utilities/nb_extensions.h"
#include "engine/base/build_flags.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "practice/ball.h"
#include "practice/car.h"
#include "practice/car_trigger_behaviour.h"
#include "practice/practice_scene_manager.h"
#include "practice/super_soccer_car_data.h"

namespace kelto {

namespace {
using Pending = std::vector<std::pair<Ref<Rigidbody2D>, Vec2>>;
using Cooldowns = std::vector<std::pair<Ref<Rigidbody2D>, float>>;

/// Queues (ball, value) unless the ball is cooling down; then it cools down for `seconds`.
void Queue(Pending& pending, Cooldowns& cooldowns, Rigidbody2D& ball, Vec2 value, float seconds) {
    // A ball still cooling down is turned away before anything changes, so its queued value and
    // its running cooldown both stand. CheckCollisions leans on this when a ball touches middle
    // and back cells at once: the second flip is dropped.
    for (const auto& [body, left] : cooldowns)
        if (body.Get() == &ball) return;
    // Walking from the end means that erasing entry i shifts only entries already looked at. Dead
    // references go as well, and the ball is left with at most one pending value.
    for (size_t i = pending.size(); i-- > 0;)
        if (!pending[i].first.Get() || pending[i].first.Get() == &ball) pending.erase(pending.begin() + i);
    pending.emplace_back(Ref<Rigidbody2D>(&ball), value);
    cooldowns.emplace_back(Ref<Rigidbody2D>(&ball), seconds);
}

void CountDown(Cooldowns& cooldowns, float dt) {
    for (size_t i = cooldowns.size(); i-- > 0;) {
        const float left = cooldowns[i].second - dt;
        if (left > 0 && cooldowns[i].first.Get())
            cooldowns[i].second = left;
        else
            cooldowns.erase(cooldowns.begin() + i);
    }
}
}  // namespace

void Car::OnCollisionExit(const Collision& collision) {
    // This comes first because CheckCollisions fills the two queues that the rest of the method
    // empties.
    if (Collider* other = collision.other.Get()) CheckCollisions(*other);
    // The queue is moved out before the loop, so a shot queued while these are carried out, say by
    // a listener of OnPowerShot, lands in the member list and not in the one being walked. The
    // clear is needed because a moved-from vector has unspecified contents.
    Pending shots = std::move(ObjectsToShoot);
    ObjectsToShoot.clear();
    for (auto& [ball, target] : shots)
        if (Rigidbody2D* body = ball.Get()) DoPowerShot(*body, target);
    Pending flips = std::move(ObjectsToFlip);
    ObjectsToFlip.clear();
    for (auto& [ball, impulse] : flips)
        if (Rigidbody2D* body = ball.Get()) Flip(*body, impulse);
}

void Car::CheckCollisions(Collider& other) {
    // A set, because several cells may carry the same area and one touched cell is enough for it.
    std::set<CarTriggerAreas> touched;
    for (const TriggerArea& entry : _triggerAreas)
        if (CarTriggerBehaviour* cell = entry.TriggerAreaBehaviour.Get(); cell && cell->IsColliding(other))
            touched.insert(entry.Area);
    if (!other.Owner().HasTag("Football") || !_superSoccerCarData) return;
    Rigidbody2D* ball = other.AttachedBody();
    if (!ball) return;
    auto touches = [&](const Areas& areas) {
        return std::any_of(areas.begin(), areas.end(), [&](CarTriggerAreas area) { return touched.count(area) > 0; });
    };
    // The front outranks the rest: a ball that touches a front cell is shot and never reaches the
    // flips below.
    if (touches(WorldFrontTriggers)) {
        const std::vector<SceneObject*> goals = _player == PlayerType::Player1 ? PracticeSceneManager::ActiveP2Goals()
                                                                               : PracticeSceneManager::ActiveP1Goals();
        // With no goal to aim at the ball goes on straight ahead of the car.
        const Vec2 target = goals.empty() ? ball->Position() + Owner().Right().XY() * 100
                                          : GetPowerShotTargetPosition(goals);
        PowerShot(*ball, target);
        if (currentSuperShotCharge > _superSoccerCarData->SuperShotChargedModeActivationLimit())
            if (auto* practiceBall = ball->Owner().Get<Ball>()) practiceBall->SuperShot();
        return;
    }
    const Vec2 impulse = _superSoccerCarData->BallFlipForceDirection() * _superSoccerCarData->BallFlipForce();
    if (touches(WorldMiddleTriggers)) FlipObject(*ball, impulse);
    if (touches(WorldBackTriggers)) FlipObject(*ball, impulse);
}

void Car::PowerShot(Rigidbody2D& ball, Vec2 target) {
    Queue(ObjectsToShoot, ShootCooldowns, ball, target, shootCooldown);
}

void Car::FlipObject(Rigidbody2D& ball, Vec2 impulse) {
    Queue(ObjectsToFlip, FlipCooldowns, ball, impulse, flipCooldown);
}

void Car::UpdateTimers() {
    const float dt = Time::Delta();
    CountDown(FlipCooldowns, dt);
    CountDown(ShootCooldowns, dt);
}

// Turns the charge q, a share of the maximum, into aim and strength. The aim offset shrinks as its
// curve rises: an offset of 10 with a curve value of 0.25 leaves 7.5, and a value of 1 leaves a
// straight shot. The force runs from minimum to maximum: 10 and 30 with a curve value of 0.5 give
// 20.
void Car::DoPowerShot(Rigidbody2D& ball, Vec2 target) {
    if (!_superSoccerCarData) return;
    // The namespace is spelled out because inside Car the bare name finds the accessor method of
    // the same name.
    const kelto::SuperSoccerCarData& data = *_superSoccerCarData;
    const float q = data.MaxSuperShotCharge() > 0 ? currentSuperShotCharge / data.MaxSuperShotCharge() : 0;
    Vec2 d = (target - ball.Position()).Normalized();
    float o = data.SuperShotAimOffset();
    if (Random::Range(0, 2) == 1) o = -o;
    d = NBExtensions::Rotate(d, o - o * data.SuperShotAimDropOff().Evaluate(q));
    // From the limit upwards the ball's old motion is wiped, so the impulse alone sets its course;
    // below it the impulse adds to the velocity the ball already has.
    if (currentSuperShotCharge >= data.SuperShotChargedModeActivationLimit()) ball.SetVelocity({});
    const Vec2 force =
        d * (data.SuperShotForceMin() + (data.SuperShotForceMax() - data.SuperShotForceMin()) *
                                            data.SuperShotPowerDropOff().Evaluate(q));
    ball.AddForce(force, ForceMode2D::Impulse);
    OnPowerShot.Raise(this, _player);
    if (IsDebugBuild())
        Debug::Log(fmt::format("Do PowerShot!  Dir: ({}, {}) Force: ({}, {})", d.x, d.y, force.x, force.y));
}

void Car::Flip(Rigidbody2D& ball, Vec2 impulse) {
    // Without this stop the same impulse would send the ball off differently depending on how it
    // came in.
    ball.SetVelocity({});
    ball.AddForce(impulse, ForceMode2D::Impulse);
}

// Aims at the first goal in the list and announces the point, which the scene manager reads back
// as a Vec2 to place its marker. An empty list or a null first entry gives the origin.
Vec2 Car::GetPowerShotTargetPosition(const std::vector<SceneObject*>& goals) {
    const Vec2 point = goals.empty() || !goals.front() ? Vec2{} : goals.front()->Position().XY();
    NBKeltoEventManager::AddKeltoEvent(NBKeltoPracticeEvents::DrawTargetMarker, point);
    return point;
}

Vec2 Car::GetPowerShotTargetPosition(const std::vector<Vec2>& points) {
    const Vec2 point = points.empty() ? Vec2{} : points.front();
    NBKeltoEventManager::AddKeltoEvent(NBKeltoPracticeEvents::DrawTargetMarker, point);
    return point;
}

}  // namespace kelto
