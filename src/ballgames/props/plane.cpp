/*
 * Flies a body along waypoints by forces. The `Fly` routine wakes at intervals, compares the
 * distance to the target with `TriggerDistance`, tells the triggers and picks the next waypoint.
 * In between, `OnFrame` turns the current waypoint into `_push` and `_slowRotation`, and
 * `OnPhysicsStep` applies both together with a lift against gravity. `OnStart` has to come first,
 * as it finds the body, scales the speed by its mass and collects the bodies to lift.
 */
#include "ballgames/props/plane.h"

#include <algorithm>
#include <cmath>

#include "ballgames/props/waypoint_trigger.h"
#include "engine/base/log.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

constexpr float CoastDistance = 5;  // units: this close to its waypoint the carrier stops pushing
// Torque per degree off the wanted angle, by how the carrier turns: away from it, still far off, or nearly there.
constexpr float TurningAwayTorque = 80000, FarOffTorque = 100000, NearTorque = 20000;
constexpr float FarOffAngle = 10, SettledAngle = 1;  // degrees
constexpr float SlowTurn = 10, SettledTurn = 0.1f;   // degrees/s

/// The push along one axis: towards the waypoint while already moving that way, otherwise twice as hard against the
/// motion, so the carrier turns round quickly instead of overshooting.
float AxisPush(float direction, float velocity, float force) {
    // With a force of 30, a direction of 0.6 and a velocity of 3 give 18; a velocity of -3 gives
    // 60, the doubled force without the direction's share.
    if ((direction > 0) == (velocity > 0)) return direction * force;
    return velocity < 0 ? 2 * force : -2 * force;
}

}  // namespace

KELTO_COMPONENT(Plane);

void Plane::Describe(Type<Plane>& type) {
    type.Field("PlaneBody", &Plane::PlaneBody)
        .Field("FlightPointContainer", &Plane::FlightPointContainer)
        .Field("LoopFlightPoints", &Plane::LoopFlightPoints)
        .Field("UseStartingPoint", &Plane::UseStartingPoint)
        .Field("StartingPoint", &Plane::StartingPoint)
        .Field("StartImmidiately", &Plane::StartImmidiately)
        .Field("Speed", &Plane::Speed)
        .Field("VerticalForceMultiplier", &Plane::VerticalForceMultiplier)
        .Field("HorizontalForceMultiplier", &Plane::HorizontalForceMultiplier)
        .Field("TriggerDistance", &Plane::TriggerDistance)
        .Field("TriggerCheckFrequencyInSeconds", &Plane::TriggerCheckFrequencyInSeconds)
        .Field("AutoRotateToZero", &Plane::AutoRotateToZero)
        .Field("targetRot", &Plane::targetRot)
        .Field("AutoRotationForceMultiplier", &Plane::AutoRotationForceMultiplier)
        .Field("AutoTorqueFactor", &Plane::AutoTorqueFactor)
        .Field("RandomizeDirection", &Plane::RandomizeDirection)
        .Operation("StartMoving", &Plane::StartMoving);
}

void Plane::AddTrigger(Component& trigger) {
    if (!dynamic_cast<IWaypointTrigger*>(&trigger)) {
        Log::Fault("A carrier's trigger must be told of waypoints, and " + trigger.Owner().Name() + "'s is not");
        return;
    }
    // A trigger registered twice keeps one entry, so it is told once for each waypoint.
    for (const Ref<Component>& known : _triggers)
        if (known.Get() == &trigger) return;
    _triggers.emplace_back(trigger);
}

void Plane::OnStart() {
    _started = true;
    if (!PlaneBody)
        if (auto* body = Get<Rigidbody2D>()) PlaneBody = *body;
    // Half of the time the path is flown backwards. The list is a copy, because detaching changes
    // the container's children; they are then attached again from last to first, so that A, B, C
    // become C, B, A.
    if (RandomizeDirection && FlightPointContainer && Random::Chance(0.5f)) {
        std::vector<SceneObject*> points = FlightPointContainer->Children();
        for (SceneObject* point : points) point->SetParent(nullptr);
        for (auto at = points.rbegin(); at != points.rend(); ++at) (*at)->SetParent(FlightPointContainer.Get());
    }
    // `Speed` is an acceleration, so the mass turns it into a force: 30 with a mass of 4 pushes
    // with 120. The mass is read once here, whereas the lift reads the masses at each physics
    // step.
    _currentSpeed = Speed * (PlaneBody ? PlaneBody->Mass() : 1);
    _gravity = Physics2D::Gravity();
    _allBodies.clear();
    for (Rigidbody2D* body : Owner().GetAllInChildren<Rigidbody2D>(true)) _allBodies.emplace_back(*body);
    if (StartImmidiately) StartMoving();
}

void Plane::StartMoving() {
    if (!FlightPointContainer) {
        Log::Warning("Flight Point Container for plane not set");
        return;
    }
    if (UseStartingPoint) {
        // Jumping there is not flight: nothing should be seen on the way.
        std::vector<SpriteRenderer*> shown;
        for (SpriteRenderer* sprite : Owner().GetAll<SpriteRenderer>())
            if (sprite->Enabled()) shown.push_back(sprite);
        for (SpriteRenderer* sprite : shown) sprite->SetEnabled(false);
        Owner().SetPosition(StartingPoint);
        for (SpriteRenderer* sprite : shown) sprite->SetEnabled(true);
    }
    // One before the first waypoint, because `ChooseNextFlightPoint` increments the index before
    // it reads a position.
    _currentFlightPoint = -1;
    _planeIsActive = true;
    ChooseNextFlightPoint();
    // A flight already under way is stopped first, or two routines would both tell the triggers
    // and move the index on.
    _flight.Stop();
    _flight = Start(Fly());
}

void Plane::ChooseNextFlightPoint() {
    if (_hoverCurrentPoint || !FlightPointContainer) return;
    const int count = static_cast<int>(FlightPointContainer->Children().size());
    if (count == 0) return;
    ++_currentFlightPoint;
    // With three waypoints the step after index 2 gives 3, which becomes 0 on a looping path and 2
    // on any other. There `_hoverCurrentPoint` makes later calls return at once, so the index
    // stays put.
    if (_currentFlightPoint >= count) {
        if (LoopFlightPoints) {
            _currentFlightPoint = 0;
        } else {
            _currentFlightPoint = count - 1;
            _hoverCurrentPoint = true;
        }
    }
    _target = FlightPointContainer->Children()[_currentFlightPoint]->Position();
}

SceneObject* Plane::CurrentWaypoint() const {
    if (!FlightPointContainer || _currentFlightPoint < 0) return nullptr;
    const auto& points = FlightPointContainer->Children();
    return _currentFlightPoint < static_cast<int>(points.size()) ? points[_currentFlightPoint] : nullptr;
}

// Arrival is noticed only when the routine wakes, so with a check each second the triggers may
// hear of it up to a second late. The routine goes on at a last waypoint too, telling them again
// at each check while the carrier is in range.
Routine Plane::Fly() {
    while (_planeIsActive) {
        _moveTowardsTarget = true;
        if (Distance(Owner().Position().XY(), _target.XY()) < TriggerDistance) {
            // The triggers are told before the index moves on, so one that asks for
            // `CurrentFlightPoint` gets the waypoint just reached.
            InformTriggers();
            ChooseNextFlightPoint();
        }
        co_await Seconds(TriggerCheckFrequencyInSeconds);
    }
}

void Plane::InformTriggers() {
    std::erase_if(_triggers, [](const Ref<Component>& trigger) { return !trigger; });
    const std::vector<Ref<Component>> told = _triggers;  // a trigger may register another
    for (const Ref<Component>& trigger : told)
        if (auto* listener = dynamic_cast<IWaypointTrigger*>(trigger.Get())) listener->OnWaypointReached();
}

void Plane::OnFrame() {
    if (!_moveTowardsTarget || !PlaneBody) return;
    // Cleared before the waypoint is looked up, so that a carrier whose waypoint is gone keeps
    // only its lift.
    _push = {};
    SceneObject* waypoint = CurrentWaypoint();
    if (!waypoint) return;
    const Vec2 velocity = PlaneBody->Velocity();
    const Vec2 toPoint = waypoint->Position().XY() - Owner().Position().XY();
    const float distance = toPoint.Length();
    const Vec2 direction = distance > 0 ? toPoint / distance : Vec2{};
    _push.x += AxisPush(direction.x, velocity.x, _currentSpeed * HorizontalForceMultiplier);
    _push.y += AxisPush(direction.y, velocity.y, _currentSpeed * VerticalForceMultiplier);
    if (distance < CoastDistance) _push = {};
    if (AutoRotateToZero) SteerRotation(*PlaneBody);
}

// Picks the torque that the next physics step applies; a turn towards the target at `SlowTurn` or
// faster gets none. With a target of 0, a rotation of 20, no spin and a multiplier of 1, the
// strength is 20 and the far-off torque makes 2000000, negated at the end to turn the carrier
// back.
void Plane::SteerRotation(const Rigidbody2D& body) {
    float rotation = body.Rotation();
    if (std::abs(rotation) >= 360) {
        rotation = std::fmod(rotation, 360.f);
        PlaneBody->SetRotation(rotation);
    }
    _slowRotation = 0;
    if (rotation == targetRot) return;
    const float spin = body.AngularVelocity();
    const float off = std::abs(std::abs(rotation) - targetRot);
    const float strength = AutoRotationForceMultiplier * std::abs(rotation);
    if ((spin > 0) == (rotation > targetRot)) {
        _slowRotation = strength * TurningAwayTorque;
    } else if (off > FarOffAngle && std::abs(spin) < SlowTurn) {
        _slowRotation = strength * FarOffTorque;
    } else if (off < SettledAngle && std::abs(spin) < SettledTurn) {
        PlaneBody->SetRotation(0);
        PlaneBody->SetAngularVelocity(0);
        _slowRotation = 0;
    } else if (std::abs(spin) < SlowTurn) {
        _slowRotation = strength * NearTorque;
    }
    if (rotation > targetRot) _slowRotation = -_slowRotation;
}

void Plane::OnPhysicsStep() {
    if (!PlaneBody) return;
    // The force on `PlaneBody` has to hold up all the collected bodies: masses of 4 and 1 under a
    // gravity of 10 need 50 upwards. A body that has been destroyed drops out of the sum.
    float carried = 0;
    for (const Ref<Rigidbody2D>& body : _allBodies)
        if (body) carried += body->Mass();
    PlaneBody->AddForce(_push + Vec2{0, carried * std::abs(_gravity.y)});
    if (AutoRotateToZero && _slowRotation != 0) PlaneBody->AddTorque(_slowRotation * AutoTorqueFactor);
}

void Plane::OnEnable() {
    _planeIsActive = true;
    // The first flight is left to `OnStart`. After a later disable the routine starts again here
    // with the waypoint index it had.
    if (_suspended && _started) {
        _suspended = false;
        _flight = Start(Fly());
    }
}

void Plane::OnDisable() {
    _suspended = true;
    _planeIsActive = false;
    _moveTowardsTarget = false;
}

}  // namespace kelto
