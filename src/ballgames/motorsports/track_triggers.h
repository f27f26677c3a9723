#pragma once
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"
#include "match/scene/match_field.h"

namespace kelto {

class CarBehavior;
class FootballScene;
class ScoreCounter;

/// A gate across the track: the first car through scores, and its light fades out.
class Checkpoint : public Component {
public:
    static void Describe(Type<Checkpoint>& type);
    bool Finished() const { return finished; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    Routine TurnOff();

    Ref<SceneObject> Effect, Status;
    float timeToTurnOff = 1;  // seconds of the fade
    AnimationCurve alphaCurve = AnimationCurve::Linear(0, 1, 1, 0);
    Ref<ScoreCounter> _scoreCounter;
    bool finished = false;
};

/// The end of the race: the first car across scores, and the line goes.
class FinishLine : public RaceFinish {
public:
    static void Describe(Type<FinishLine>& type);
    bool Finished() const override { return finished; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<ScoreCounter> _scoreCounter;
    bool finished = false;
};

/// A pit: a driver's head that drops in brings its car back at `SpawnLocation`, once a life.
class MotorSportsRespawner : public Component {
public:
    static void Describe(Type<MotorSportsRespawner>& type);

private:
    void OnTriggerStay(Collider& other) override;

    Ref<SceneObject> SpawnLocation;
    Ref<FootballScene> fs;
    bool _sought = false;
};

/// The car whose part `other` is: its collider's object's parent carries it.
CarBehavior* CarOfPart(const Collider& other);

}  // namespace kelto
