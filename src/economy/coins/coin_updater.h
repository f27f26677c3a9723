#pragma once
#include "engine/scene/component.h"

namespace kelto {

class CoinAnimation;
class ParticleSystem;
class RectTransform;
class ShowCoinUpdate;
class Text;

/// A coin display that compares its own number with the balance each frame and counts towards it: a gain after
/// its coins have flown for a moment, a spend at once.
class CoinUpdater : public Component {
public:
    static void Describe(Type<CoinUpdater>& type);

    enum class Currency { Coins = 0, Keys = 1 };

    /// Flying coins for a gain: proportional, then ever less for big gains, between 5 and 400.
    static int ParticlesFor(int gain, float multiplier = 2.5f, float largeAmountLimiter = 5);
    void StartUpdating() { _updating = true; }
    bool Updating() const { return _updating; }

    static constexpr float FlightSeconds = 0.7f;
    static constexpr int StepDivisor = 26;

private:
    void OnStart() override;
    void OnFrame() override;
    int Balance() const;

    Ref<Text> _text;
    Ref<ShowCoinUpdate> plusCoinsText;
    Ref<ParticleSystem> _flyingCoins;
    Ref<CoinAnimation> coinImage;
    Ref<RectTransform> bg;
    Ref<SceneObject> IAPButton;
    Currency currency = Currency::Coins;
    bool _overrideAmount = false;  // the text keeps what it was given at the start
    float baseWidth = 50;
    float coinAmountMultiplier = 2.5f;
    float coinLargeAmountLimiter = 5;
    bool _updating = false, _hasShownPlusCoins = false, _hasStarted = false;
};

}  // namespace kelto
