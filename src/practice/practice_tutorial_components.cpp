/*
 * Each step here listens to a static event of Car, Goal or Ball from SetupTutorialComponent until
 * ReleaseTutorialComponent, or until it is done where it unsubscribes itself. The handler drops
 * events of the wrong side or tag, compares a value or raises a counter, and calls
 * IsCompleted(true) at the target. Setup removes the listener before adding it, so a second setup
 * does not make one event count twice. Setup leaves the counters as they are, so a step set up
 * again goes on from its old count.
 */
#include "practice/practice_tutorial_components.h"

#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "practice/ball.h"
#include "practice/car.h"
#include "practice/goal.h"

namespace kelto {

KELTO_COMPONENT(CarResourceGainedTutorialComponent);
KELTO_COMPONENT(GoalEventTutorialComponent);
KELTO_COMPONENT(BallEventTutorialComponent);
KELTO_COMPONENT(ObserverPlayerJumpTutorialComponent);

void CarResourceGainedTutorialComponent::Describe(Type<CarResourceGainedTutorialComponent>& type) {
    type.Field("player", &CarResourceGainedTutorialComponent::_player)
        .Field("carResourceType", &CarResourceGainedTutorialComponent::_carResourceType)
        .Field("amountToComplete", &CarResourceGainedTutorialComponent::_amountToComplete);
}

void CarResourceGainedTutorialComponent::SetupTutorialComponent() {
    Unsubscribe();
    // Any type other than PowerShot listens to the jump charge.
    auto& event = _carResourceType == CarResourceType::PowerShot ? Car::OnPowerShotChanged : Car::OnJumpValueChanged;
    event.Add(*this, [this](Car*, PlayerType player, float value) { OnValue(player, value); });
}

void CarResourceGainedTutorialComponent::ReleaseTutorialComponent() {
    Unsubscribe();
}

// Clears both events without asking which charge the step watches; setup, release and completion
// all rely on this.
void CarResourceGainedTutorialComponent::Unsubscribe() {
    Car::OnPowerShotChanged.Remove(*this);
    Car::OnJumpValueChanged.Remove(*this);
}

// The value is compared as a level and not added up: with an amount of 50, two reports of 30 do
// nothing and one of 50 completes the step.
void CarResourceGainedTutorialComponent::OnValue(PlayerType player, float value) {
    if (player != _player || value < _amountToComplete) return;
    // Unsubscribed first, so that later changes of the charge cannot complete the step again.
    Unsubscribe();
    IsCompleted(true);
}

void GoalEventTutorialComponent::Describe(Type<GoalEventTutorialComponent>& type) {
    type.Field("playerGoal", &GoalEventTutorialComponent::_playerGoal)
        .Field("eventInstances", &GoalEventTutorialComponent::_eventInstances);
}

void GoalEventTutorialComponent::SetupTutorialComponent() {
    Goal::OnGoalEvent.Remove(*this);
    Goal::OnGoalEvent.Add(*this, [this](PlayerType player) { OnGoal(player); });
}

void GoalEventTutorialComponent::ReleaseTutorialComponent() {
    Goal::OnGoalEvent.Remove(*this);
}

// The listener stays on after the target is met, so Count() keeps rising until release.
void GoalEventTutorialComponent::OnGoal(PlayerType player) {
    if (player != _playerGoal) return;
    if (++_currentEventInstances >= _eventInstances) IsCompleted(true);
}

void BallEventTutorialComponent::Describe(Type<BallEventTutorialComponent>& type) {
    type.Field("tagsToCheck", &BallEventTutorialComponent::_tagsToCheck)
        .Field("eventInstances", &BallEventTutorialComponent::_eventInstances)
        .Field("hitCooldown", &BallEventTutorialComponent::_hitCooldown);
}

void BallEventTutorialComponent::SetupTutorialComponent() {
    TutorialComponent::SetupTutorialComponent();
    Ball::OnBallHit.Remove(*this);
    Ball::OnBallHit.Add(*this, [this](const std::string& tag) { OnHit(tag); });
}

void BallEventTutorialComponent::ReleaseTutorialComponent() {
    Ball::OnBallHit.Remove(*this);
}

// A hit counts only if more than the cool-down has passed since the last counted one. With 0.5 s,
// hits at 10.0, 10.3 and 10.6 count twice: the one at 10.3 is dropped without moving _lastHitTime,
// so 10.6 is measured from 10.0. Even with a cool-down of 0, two hits at the same game time count
// once.
void BallEventTutorialComponent::OnHit(const std::string& tag) {
    const double now = Time::Now();
    for (const std::string& candidate : _tagsToCheck) {
        if (candidate != tag) continue;
        if (now - _lastHitTime <= _hitCooldown) continue;
        ++_currentEventInstanceCount;
        _lastHitTime = now;
        if (_currentEventInstanceCount >= _eventInstances) IsCompleted(true);
        // Leaves at the first match, so a tag listed twice still counts a hit once.
        return;
    }
}

void ObserverPlayerJumpTutorialComponent::Describe(Type<ObserverPlayerJumpTutorialComponent>& type) {
    type.Field("player", &ObserverPlayerJumpTutorialComponent::_player)
        .Field("eventsToComplete", &ObserverPlayerJumpTutorialComponent::_eventsToComplete);
}

void ObserverPlayerJumpTutorialComponent::SetupTutorialComponent() {
    Car::OnJump.Remove(*this);
    Car::OnJump.Add(*this, [this](Car*, PlayerType player) { OnJump(player); });
}

void ObserverPlayerJumpTutorialComponent::ReleaseTutorialComponent() {
    Car::OnJump.Remove(*this);
}

void ObserverPlayerJumpTutorialComponent::OnJump(PlayerType player) {
    if (player != _player) return;
    // With a target of 3 the first two jumps return here; the third unsubscribes and completes the
    // step.
    if (++_jumps < _eventsToComplete) return;
    Car::OnJump.Remove(*this);
    IsCompleted(true);
}

}  // namespace kelto
