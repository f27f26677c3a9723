#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "match/input/player_type.h"

namespace kelto {

class Car;
class Star;
class UiImage;
template <class T>
class Type;

/// A row of score stars for one side of the practice scene: each goal of that side lights the next star.
class ScoreController : public Component {
public:
    static void Describe(Type<ScoreController>& type);

    void ResetScore();
    void OnScoreEvent(PlayerType player);
    void SetScore(int currentScore);
    int CurrentScore() const { return _currentScore; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    PlayerType _player = PlayerType::Player1;
    std::vector<Ref<Star>> _stars;
    int _currentScore = 0;
};

enum class GameplayResourceType { JumpPower = 0, PowerShotCharge = 1 };
enum class CarResourceType { PowerShot = 0, JumpEnergy = 1 };

/// A fill bar of one side's jump charge or power-shot charge, as a share of the car's maximum.
class GameplayResourceBar : public Component {
public:
    static void Describe(Type<GameplayResourceBar>& type);
    void OnGameplayResourceChange(Car* sender, PlayerType playerType, float value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    PlayerType _player = PlayerType::Player1;
    GameplayResourceType _gameplayResourceType = GameplayResourceType::JumpPower;
    Ref<UiImage> _barImage;
};

/// A meter of one of the car's resources: once told to listen, its own filled image shows the charge as a share of
/// the car's maximum. Nothing in the game switches one on yet.
class CarResourceMeter : public Component {
public:
    static void Describe(Type<CarResourceMeter>& type);
    void SubscribeToCarResourceEvents(bool on);
    void OnCarPowerShotValueChanged(Car* sender, PlayerType playerType, float value);
    void OnCarJumpValueChanged(Car* sender, PlayerType playerType, float value);

private:
    CarResourceType _carResourceType = CarResourceType::PowerShot;
};

}  // namespace kelto
