#pragma once
#include "engine/scene/component.h"

namespace kelto {

class Button;
class Text;

/// A reward drone of the match end: the plain coins, or more coins for a video.
class DroneReward : public Component {
public:
    static void Describe(Type<DroneReward>& type);

    /// 10 after a win against the computer, else 5.
    static int NormalAmount();
    /// 60 after a win against the computer, else 45.
    static int BigAmount();
    void UpdateCoinTexts();
    /// Pays the plain coins, once a drone, and goes on to the game-over panel.
    void claimNormalReward();
    /// Asks for a video that pays the bigger amount; a second tap within `DoubleTapSeconds` does nothing.
    void claimBigReward();

    bool NormalRewardClaimed() const { return _normalClaimed; }

    static constexpr float DoubleTapSeconds = 2;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<Text> normalRewardAmountText, adRewardAmountText;
    Ref<Button> claimNormalRewardButton, claimBigRewardButton;
    float doubleTapDelay = 0;     // game seconds
    bool _normalClaimed = false;  // in this game; a new game may pay again
};

/// A drone that offers something for a video; both its buttons send it away.
class DroneSpecialOffer : public Component {
public:
    static void Describe(Type<DroneSpecialOffer>& type);
    void Show();
    void Hide();

private:
    void OnStart() override;
    Routine HideAfter(float seconds);

    Ref<Button> WatchAd, Close;
};

/// A drone that plays the match's replay.
class DroneReplay : public Component {
public:
    static void Describe(Type<DroneReplay>& type);
    void WatchReplay();

private:
    void OnStart() override;
    Ref<Button> watchButton;
};

}  // namespace kelto
