/*
 * Switches between the mascot's prepared bubbles and buttons and makes the shown buttons pulse.
 * SetSpeechBubble picks the bubble and, for some kinds, the text that SetupText later writes to,
 * so it has to be called before SetupText. Buttons are tracked in two ways: Select keeps a single
 * current one, while ActivateButton adds to a list that ResetButtons empties. OnFrame applies one
 * shared scale to both, so they pulse in step.
 */
#include "characters/mascot/kelto_bobble_head_bubble.h"

#include "core/game/game_manager.h"
#include "core/localization/localized_label.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(KeltoBobbleHeadBubble);

void KeltoBobbleHeadBubble::Describe(Type<KeltoBobbleHeadBubble>& type) {
    // NormalBubble alone is marked as required; an unset reference to one of the others is handled
    // as a kind that has nothing to show. Text1 is not registered, since SetSpeechBubble finds it.
    type.Field("MissionBubble", &KeltoBobbleHeadBubble::MissionBubble)
        .Field("NormalBubble", &KeltoBobbleHeadBubble::NormalBubble, Required)
        .Field("RewardBubble", &KeltoBobbleHeadBubble::RewardBubble)
        .Field("RewardBubbleIpad", &KeltoBobbleHeadBubble::RewardBubbleIpad)
        .Field("CrossPromoBubble", &KeltoBobbleHeadBubble::CrossPromoBubble)
        .Field("CrossPromoBubbleAR", &KeltoBobbleHeadBubble::CrossPromoBubbleAR)
        .Field("OnboardBubble", &KeltoBobbleHeadBubble::OnboardBubble)
        .Field("ButtonDailyChallenge", &KeltoBobbleHeadBubble::ButtonDailyChallenge)
        .Field("ButtonMissions", &KeltoBobbleHeadBubble::ButtonMissions)
        .Field("ButtonFacebook", &KeltoBobbleHeadBubble::ButtonFacebook)
        .Field("ButtonCasino", &KeltoBobbleHeadBubble::ButtonCasino)
        .Field("ButtonOut", &KeltoBobbleHeadBubble::ButtonOut)
        .Field("ButtonVideo", &KeltoBobbleHeadBubble::ButtonVideo)
        .Field("ButtonUpgrade", &KeltoBobbleHeadBubble::ButtonUpgrade)
        .Field("ButtonAdSkip", &KeltoBobbleHeadBubble::ButtonAdSkip)
        .Field("ButtonPlayMission", &KeltoBobbleHeadBubble::ButtonPlayMission)
        .Field("ButtonCrossPromo", &KeltoBobbleHeadBubble::ButtonCrossPromo)
        .Field("ButtonCrossPromoAR", &KeltoBobbleHeadBubble::ButtonCrossPromoAR)
        .Field("animateButtons", &KeltoBobbleHeadBubble::animateButtons);
}

namespace {

// From 0.95 to 1.05 is 0.1, so each half of the pulse takes about 0.4 seconds.
constexpr float PulseSpeed = 0.25f;  // scale a second
constexpr float PulseTop = 1.05f, PulseBottom = 0.95f;

// The tablet-shaped screens whose reward bubble moves aside for the figure.
bool IsIpadShape(Vec2 screen) {
    // A height of 0 gives a ratio of 0, which fails the test below, instead of a division by zero.
    const float ratio = screen.y > 0 ? screen.x / screen.y : 0;
    // Matches 16:10 with a small tolerance: 1280 x 800 gives 1.6 and passes, 1024 x 768 gives 1.33
    // and does not.
    return ratio > 1.59f && ratio < 1.61f;
}

}  // namespace

// The result may be an empty reference when the scene sets no such bubble. The switch has no
// default, so a compiler can warn about a kind added to the enum but not here; a number outside
// the enum throws.
Ref<SceneObject> KeltoBobbleHeadBubble::BubbleOf(SpeechBubble type) const {
    switch (type) {
        case SpeechBubble::MissionBubble: return MissionBubble;
        case SpeechBubble::Normal: return NormalBubble;
        case SpeechBubble::Reward: return RewardBubble;
        case SpeechBubble::RewardIpad: return RewardBubbleIpad;
        case SpeechBubble::CrossPromo: return CrossPromoBubble;
        case SpeechBubble::Onboard: return OnboardBubble;
        case SpeechBubble::CrossPromoAR: return CrossPromoBubbleAR;
    }
    throw std::out_of_range("no such speech bubble");
}

Ref<SceneObject> KeltoBobbleHeadBubble::ButtonOf(BubbleButton type) const {
    switch (type) {
        case BubbleButton::None:
        // Neither kind has a button, but Select treats them differently: None clears the current
        // button, ReplayVideo keeps it.
        case BubbleButton::ReplayVideo: return {};
        case BubbleButton::DailyChallenge: return ButtonDailyChallenge;
        case BubbleButton::Facebook: return ButtonFacebook;
        case BubbleButton::Casino: return ButtonCasino;
        case BubbleButton::Out: return ButtonOut;
        case BubbleButton::Mission: return ButtonMissions;
        case BubbleButton::Upgrade: return ButtonUpgrade;
        case BubbleButton::SkipWithAd: return ButtonAdSkip;
        case BubbleButton::PlayMission: return ButtonPlayMission;
        case BubbleButton::CrossPromo: return ButtonCrossPromo;
        case BubbleButton::Video: return ButtonVideo;
        case BubbleButton::CrossPromoAR: return ButtonCrossPromoAR;
    }
    throw std::out_of_range("no such bubble button");
}

// Null when no button is selected, and also when the selected object carries no Button component.
Button* KeltoBobbleHeadBubble::ActiveButton() const {
    return _activeButton ? _activeButton->Get<Button>() : nullptr;
}

void KeltoBobbleHeadBubble::OnStart() {
    buttonScale = {1, 1, 1};
}

void KeltoBobbleHeadBubble::SetSpeechBubble(SpeechBubble type) {
    for (SpeechBubble each : {SpeechBubble::MissionBubble, SpeechBubble::Normal, SpeechBubble::Reward,
                              SpeechBubble::RewardIpad, SpeechBubble::CrossPromo, SpeechBubble::Onboard,
                              SpeechBubble::CrossPromoAR})
        if (Ref<SceneObject> bubble = BubbleOf(each)) bubble->SetActive(false);
    Ref<SceneObject> chosen = BubbleOf(type);
    // Stored even when empty, so that ActiveBubble does not go on reporting the bubble just
    // switched off.
    _activeBubble = chosen;
    if (!chosen) return;
    chosen->SetActive(true);
    // The other kinds leave Text1 on the text of an earlier bubble, so SetupText is meant to
    // follow one of these three.
    if (type == SpeechBubble::Normal || type == SpeechBubble::CrossPromo || type == SpeechBubble::CrossPromoAR)
        if (auto* text = chosen->GetInChildren<Text>(true)) Text1 = Ref<Text>(*text);
    if (type == SpeechBubble::RewardIpad && IsIpadShape(Canvas::ScreenSize())) {
        const Vec3 at = chosen->LocalPosition();
        // A fixed position rather than an offset, so showing the bubble again does not push it
        // further. The depth is kept.
        chosen->SetLocalPosition({130, -70, at.z});
    }
}

void KeltoBobbleHeadBubble::Select(BubbleButton type) {
    Ref<SceneObject> next = ButtonOf(type);
    // No button for this kind: the current one stays selected and is switched on again, since
    // ResetButtons may have switched it off.
    if (!next && type != BubbleButton::None) {
        if (_activeButton) _activeButton->SetActive(true);
        return;
    }
    if (_activeButton) {
        // Off before on, so that selecting the current button again leaves it showing.
        _activeButton->SetActive(false);
    }
    _activeButton = next;
    if (_activeButton) _activeButton->SetActive(true);
}

Button* KeltoBobbleHeadBubble::SetupButtons(BubbleButton type) {
    Select(type);
    return ActiveButton();
}

void KeltoBobbleHeadBubble::ActivateButton(BubbleButton type) {
    Ref<SceneObject> button = ButtonOf(type);
    if (!button) return;
    // A button added twice is listed twice, which changes nothing visible: both entries receive
    // the same scale.
    ActiveButtons.push_back(button);
    button->SetActive(true);
}

void KeltoBobbleHeadBubble::ResetButtons() {
    // Only switched off, not forgotten: ActiveButton still returns it until the next Select
    // replaces it.
    if (_activeButton) _activeButton->SetActive(false);
    for (const auto& button : ActiveButtons)
        if (button) button->SetActive(false);
    ActiveButtons.clear();
}

void KeltoBobbleHeadBubble::SetupText(const std::string& value, bool plainText) {
    Text* text = Text1.Get();
    if (!text) return;
    if (plainText) {
        // With the label disabled, the plain text and a localization key do not both govern the
        // same text.
        if (auto* label = text->Owner().Get<LocalizedLabel>()) label->SetEnabled(false);
        text->SetText(value);
        return;
    }
    if (auto* label = text->Owner().Get<LocalizedLabel>()) {
        // An earlier plain text may have disabled the label, so it is enabled again before it gets
        // the new key.
        label->SetEnabled(true);
        label->SetKey(value);
    } else {
        // With no label to translate it, the value is shown as it is.
        text->SetText(value);
    }
}

void KeltoBobbleHeadBubble::UpdateScale(float deltaSeconds) {
    // The shared scale swings between 0.95 and 1.05.
    const float step = PulseSpeed * deltaSeconds;
    // The direction turns only after a limit is passed, so the scale can overshoot by up to one
    // step. Frames of 0.12 s give steps of 0.03: 1, 1.03, 1.06, then back to 1.03.
    const float s = buttonScale.x + (makeBigger ? step : -step);
    if (makeBigger && s > PulseTop) makeBigger = false;
    if (!makeBigger && s < PulseBottom) makeBigger = true;
    buttonScale = {s, s, 1};
}

void KeltoBobbleHeadBubble::OnFrame() {
    // Switching the animation off leaves the buttons at the scale they last had.
    if (!animateButtons) return;
    UpdateScale(Time::Delta());
    // The selected button pulses whether or not it can be pressed; the listed ones below pulse
    // only while interactable.
    if (_activeButton) _activeButton->SetLocalScale(buttonScale);
    const GameManager* game = GameManager::Instance();
    const bool waitingForLevel = game && game->HasProfile() && game->PlayerData().waitingForNewLevel;
    for (const auto& object : ActiveButtons) {
        if (!object) continue;
        const Button* button = object->Get<Button>();
        if (!button || !button->interactable) continue;
        // The ad skip button pulses only while the profile is waiting for a new level; otherwise
        // it keeps its scale.
        if (object.Get() == ButtonAdSkip.Get() && !waitingForLevel) continue;
        object->SetLocalScale(buttonScale);
    }
}

}  // namespace kelto
