#pragma once
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class Button;
class Text;

/// The sport mascot's speech bubbles: one of seven shows at a time, with one action button (or a list of them) that
/// pulses while it can be pressed.
class KeltoBobbleHeadBubble : public Component {
public:
    static void Describe(Type<KeltoBobbleHeadBubble>& type);

    enum class SpeechBubble { MissionBubble = 1, Normal = 2, Reward = 3, RewardIpad = 4, CrossPromo = 5, Onboard = 6,
                              CrossPromoAR = 7 };
    enum class BubbleButton { None = 0, DailyChallenge = 1, ReplayVideo = 2, Facebook = 3, Casino = 4, Out = 5,
                              Mission = 6, Upgrade = 7, SkipWithAd = 8, PlayMission = 9, CrossPromo = 10, Video = 11,
                              CrossPromoAR = 12 };

    /// Only that bubble shows; its first text becomes `Text1` for the bubbles that carry one.
    void SetSpeechBubble(SpeechBubble type);
    /// The button of that kind becomes the one shown; a kind without a button keeps the current one.
    void Select(BubbleButton type);
    Button* SetupButtons(BubbleButton type);
    /// Adds the button of that kind to those that show and pulse.
    void ActivateButton(BubbleButton type);
    void ResetButtons();
    /// `value` is the text itself when `plainText`, else the localization key of `Text1`.
    void SetupText(const std::string& value, bool plainText);
    void UpdateScale(float deltaSeconds);

    Ref<SceneObject> BubbleOf(SpeechBubble type) const;
    Ref<SceneObject> ButtonOf(BubbleButton type) const;
    Button* ActiveButton() const;
    SceneObject* ActiveBubble() const { return _activeBubble.Get(); }
    Vec3 ButtonScale() const { return buttonScale; }

    Ref<SceneObject> MissionBubble, NormalBubble, RewardBubble, RewardBubbleIpad, CrossPromoBubble,
        CrossPromoBubbleAR, OnboardBubble;
    Ref<Text> Text1;
    Ref<SceneObject> ButtonDailyChallenge, ButtonMissions, ButtonFacebook, ButtonCasino, ButtonOut, ButtonVideo,
        ButtonUpgrade, ButtonAdSkip, ButtonPlayMission, ButtonCrossPromo, ButtonCrossPromoAR;
    bool animateButtons = true;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<SceneObject> _activeButton;
    std::vector<Ref<SceneObject>> ActiveButtons;
    Ref<SceneObject> _activeBubble;
    bool makeBigger = true;
    Vec3 buttonScale{1, 1, 1};
};

}  // namespace kelto
