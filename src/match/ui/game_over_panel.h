#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
class Text;
class GameUI;

/// The panel at the match's end: the player's coins, the buttons in one of three orders, and the back, retry and
/// replay taps, which it hands to the overlay.
class GameOverPanel : public Component {
public:
    static void Describe(Type<GameOverPanel>& type);

    /// Puts the buttons in the order of layout 1, 2 or 3, from left to right; the strip spaces those showing. Each
    /// layout has a marker for every button, in the order setup, skip, retry, back, replay, continue.
    void UseButtonLayout(int n);
    /// Both do nothing while a challenge's rewards wait for their popup to be confirmed.
    void OnClickBack();
    void OnClickRetry();
    static bool AwardPending();
    void OnClickWatchReplay();

    SceneObject* ButtonPanel() const { return buttonPanelObj.Get(); }
    /// A popup over the panel, which the back key closes first.
    Ref<SceneObject> activePopup;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    GameUI* Overlay() const;

    Ref<SceneObject> buttonSetupObj, skipButton, retryButton, buttonBackObj, watchReplayButton;
    // Shown in place of retry and back where the match leads on (a won mission, a tournament's round).
    Ref<SceneObject> continueButton;
    Ref<SceneObject> ButtonLayout1, ButtonLayout2, ButtonLayout3;
    Ref<SceneObject> buttonPanelObj, shineObj, coinCountObj;
    Ref<Text> coinCountLabel, infoText;
    /// The balance may rise while the panel shows (a watched video's coins): the count runs up to it.
    void FollowCoins();
    float _shownCoins = 0;  // the count on the label, as it runs up
    float _coinRate = 0;    // coins a second while it runs
};

}  // namespace kelto
