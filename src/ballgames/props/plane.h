#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class IWaypointTrigger;
class Rigidbody2D;

/// A body that hovers against gravity and flies through the children of its waypoint container in order, telling
/// its triggers (the cannon it carries) each time it reaches one. Waypoints may move while it flies.
class Plane : public Component {
public:
    static void Describe(Type<Plane>& type);

    /// Starts the flight from the first waypoint; without a waypoint container it warns and stays put.
    void StartMoving();
    /// `trigger` must be a component implementing IWaypointTrigger; it is told as long as it lives.
    void AddTrigger(Component& trigger);
    /// The index of the waypoint it flies to, -1 before the first.
    int CurrentFlightPoint() const { return _currentFlightPoint; }
    /// A path that does not loop ends at its last waypoint, where the carrier stays.
    bool HoversAtLastPoint() const { return _hoverCurrentPoint; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void ChooseNextFlightPoint();
    void InformTriggers();
    void SteerRotation(const Rigidbody2D& body);
    SceneObject* CurrentWaypoint() const;
    Routine Fly();

    Ref<Rigidbody2D> PlaneBody;
    Ref<SceneObject> FlightPointContainer;
    bool LoopFlightPoints = true;
    bool UseStartingPoint = false;
    Vec3 StartingPoint;
    bool StartImmidiately = true;
    float Speed = 30;  // units/s² of push per unit of mass
    float VerticalForceMultiplier = 1, HorizontalForceMultiplier = 1;
    float TriggerDistance = 5;                 // units
    float TriggerCheckFrequencyInSeconds = 1;  // seconds of play
    bool AutoRotateToZero = true;
    float targetRot = 0;  // degrees
    float AutoRotationForceMultiplier = 1, AutoTorqueFactor = 1;
    bool RandomizeDirection = false;

    std::vector<Ref<Component>> _triggers;
    std::vector<Ref<Rigidbody2D>> _allBodies;  // the carrier and everything hanging from it, held up together
    Vec3 _target;
    float _currentSpeed = 30;
    bool _suspended = false, _planeIsActive = true, _moveTowardsTarget = false, _hoverCurrentPoint = false;
    bool _started = false;
    int _currentFlightPoint = -1;
    Vec2 _gravity, _push;
    float _slowRotation = 0;
    RoutineHandle _flight;
};

}  // namespace kelto
