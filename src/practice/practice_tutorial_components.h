#pragma once
#include <string>
#include <vector>

#include "match/input/player_type.h"
#include "menus/tutorial/tutorial.h"
#include "practice/practice_hud.h"

namespace kelto {

class Car;
template <class T>
class Type;

/// A step done once its side's car has gathered at least `_amountToComplete` of a charge.
class CarResourceGainedTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<CarResourceGainedTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override;

private:
    void Unsubscribe();
    void OnValue(PlayerType player, float value);

    PlayerType _player = PlayerType::Player1;
    CarResourceType _carResourceType = CarResourceType::PowerShot;
    float _amountToComplete = 0;
};

/// A step done once the goal of one side has been scored in `_eventInstances` times.
class GoalEventTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<GoalEventTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override;
    int Count() const { return _currentEventInstances; }

private:
    void OnGoal(PlayerType player);

    PlayerType _playerGoal = PlayerType::Player1;
    int _eventInstances = 1;
    int _currentEventInstances = 0;
};

/// A step done once the ball has hit objects of the listed tags `_eventInstances` times, hits closer together than
/// the cool-down counting once.
class BallEventTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<BallEventTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override;
    int Count() const { return _currentEventInstanceCount; }

private:
    void OnHit(const std::string& tag);

    std::vector<std::string> _tagsToCheck;
    int _eventInstances = 1;
    float _hitCooldown = 0;  // game seconds
    int _currentEventInstanceCount = 0;
    double _lastHitTime = 0;
};

/// A step done once the practice car of one side has jumped `_eventsToComplete` times.
class ObserverPlayerJumpTutorialComponent : public TutorialComponent {
public:
    using DescribedBase = TutorialComponent;
    static void Describe(Type<ObserverPlayerJumpTutorialComponent>& type);
    void SetupTutorialComponent() override;
    void ReleaseTutorialComponent() override;

private:
    void OnJump(PlayerType player);

    PlayerType _player = PlayerType::Player1;
    int _eventsToComplete = 1;
    int _jumps = 0;
};

}  // namespace kelto
