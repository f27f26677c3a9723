#pragma once
#include "engine/scene/component.h"

namespace kelto {

class CoinAnimation;
class ParticleSystem;
class RectTransform;
class ShowCoinUpdate;
class Text;

/// A coin (or ticket) bar that plays a gain: the coins fly for a moment while the old balance stands, then the
/// number closes in on the new one, a 26th of the way a frame, while the "+N" grows and the coin hops.
class CoinCounterAnimation : public Component {
public:
    static void Describe(Type<CoinCounterAnimation>& type);

    enum class CounterState { NotStarted = 0, ParticlesStarted = 1, CounterStarted = 2 };

    /// The last `amount` of the balance counts up; 0 counts whatever the bar has not shown yet.
    void PlayCoins(int amount, bool showCoins);
    /// After the flight: the count begins.
    void StartUpdating();
    int Shown() const { return _currentValue; }
    CounterState State() const { return _state; }

    static constexpr float FlightSeconds = 0.7f;
    static constexpr int StepDivisor = 26;

private:
    void OnStart() override;
    void OnFrame() override;
    int Balance() const;
    void ShowValue();

    Ref<Text> _text;
    Ref<ShowCoinUpdate> plusCoinsText;
    Ref<ParticleSystem> _flyingCoins;
    Ref<CoinAnimation> coinImage;
    Ref<RectTransform> bg;
    Ref<SceneObject> IAPButton;
    bool useTickets = false;
    float baseWidth = 30;
    float coinAmountMultiplier = 1.25f;  // flying coins a second for each coin gained
    int _currentValue = -1;              // -1: not read yet
    CounterState _state = CounterState::NotStarted;
    int _amount = 0, _amountFromplayCall = 0;
};

}  // namespace kelto
