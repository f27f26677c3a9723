#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"

namespace kelto {

/// Drifts by amounts that two curves give for the time since it started: a displacement a frame on each axis.
class CurveMovement : public Component {
public:
    static void Describe(Type<CurveMovement>& type);

private:
    void OnFrame() override;

    bool useUnscaledTime = false;
    AnimationCurve horizontalMovement, verticalMovement;
    float horizontalSpeed = 1, verticalSpeed = 1;    // curve time a second
    float horizontalOffset = 0, verticalOffset = 0;  // units
    float timePassed = 0;
};

/// Drifts sideways between two borders, mirroring itself at each, with a slight bob.
class SineMovement : public Component {
public:
    static void Describe(Type<SineMovement>& type);

private:
    void OnFrame() override;

    float amplitude = 0.5f;  // units a second of the bob
    float speed = 15;        // units a game second
    float border = 20;       // world x either side of 0
    float direction = -1;
};

/// Bobs up and down by a fixed step a frame within a height around where it started.
class MoveUpAndDown : public Component {
public:
    static void Describe(Type<MoveUpAndDown>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float moveLimit = 0;  // units, the whole height
    float speed = 0;      // units a frame
    float originalPositionY = 0;
};

/// Shakes back and forth across a rectangle around where it is, by fixed steps a frame, starting from its middle.
class ShakeEffect : public Component {
public:
    static void Describe(Type<ShakeEffect>& type);

private:
    void OnEnable() override;
    void OnFrame() override;
    static float StepOf(float& moved, float speed, float distance, float direction);

    float horizontalDistance = 0, verticalDistance = 0;  // units
    float horizontalSpeed = 0, verticalSpeed = 0;        // units a frame
    float horizontalDirection = 1, verticalDirection = 1;
    float movedHorizontal = 0, movedVertical = 0;
};

/// Marks a stop of a patrol: how likely and how long an object waits there. No behaviour reads it yet.
class PatrolWaypoint : public Component {
public:
    static void Describe(Type<PatrolWaypoint>& type);

private:
    float StopProbability = 0.5f;
    float StopDuration = 3;  // seconds
    float StopDurationVariation = 2;
};

}  // namespace kelto
