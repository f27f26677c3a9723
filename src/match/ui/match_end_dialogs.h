#pragma once
#include <functional>
#include <string>

#include "ui/dialogs/dialog.h"

namespace kelto {

class AnimatedElement;
class Text;

/// What the match end's offers have alike: an amount of coins for a rewarded video, a countdown that answers no
/// when it runs out, and elements that pop in one after the other with the mascot first. The caller's actions do
/// the paying and the continuing: a yes asks the host for a video and goes on with the no-action at once, so the
/// match end never waits for the video; the yes-action runs when the host reports the video watched.
class MatchEndOfferDialog : public Dialog {
public:
    using DescribedBase = Dialog;
    static void Describe(Type<MatchEndOfferDialog>& type);
    using OnClickYes = std::function<void()>;
    using OnClickNo = std::function<void()>;

    /// `message` is the amount, as decimal text.
    void Show(const std::string& message, OnClickYes onYes, OnClickNo onNo);
    /// A yes or a no; only the first answer counts.
    void OnBooleanButtonOnClick(bool buttonValue);
    /// The no-action runs and the dialog closes.
    void StopVideoError();
    void DestroyDialog() override;
    void CloseDialogWithBackButton() override;

    bool ButtonValue() const { return buttonValue; }
    bool InputGivenAlready() const { return inputGivenAlready; }
    float SecondsLeft() const { return timeinseconds; }

protected:
    Routine ShowRoutine() override;
    Routine CloseRoutine() override;
    /// The name the answer is logged under.
    virtual const char* LogName() const { return "MatchEndOfferDialog"; }

    float timeinseconds = 10;

private:
    void OnFrame() override;
    void SubscribeToButtons(bool subscribe);
    void ShowTimeLeft();
    /// What the host runs once the video was watched; it holds no pointer to this dialog, which is gone by then.
    std::function<void()> SuccessAction();

    bool buttonValue = false;
    OnClickYes DoOnClickYes;
    OnClickNo DoOnClickNo;
    Ref<SceneObject> bobblehead, BG, OKButton;
    Ref<AnimatedElement> bobbleheadAE;
    Ref<Text> coinAmount, time;
    bool inputGivenAlready = false;
};

/// The coin offer after a quick match or a mission: 10 s to answer.
class BasicMatchEndDialog : public MatchEndOfferDialog {
public:
    using DescribedBase = MatchEndOfferDialog;
    static void Describe(Type<BasicMatchEndDialog>& type);
    BasicMatchEndDialog() { timeinseconds = 10; }

private:
    const char* LogName() const override { return "BasicMatchEndDialog"; }
};

/// The bigger once-a-day offer after a win against the computer: 12 s to answer.
class MegaMatchEndDialog : public MatchEndOfferDialog {
public:
    using DescribedBase = MatchEndOfferDialog;
    static void Describe(Type<MegaMatchEndDialog>& type);
    MegaMatchEndDialog() { timeinseconds = 12; }

private:
    const char* LogName() const override { return "MegaMatchEndDialog"; }
};

/// After a lost tournament match: replay it for a rewarded video. No countdown.
class LastChanceDialog : public DialogOf<LastChanceDialog> {
public:
    static void Describe(Type<LastChanceDialog>& type);
    using OnClickYes = std::function<void()>;
    using OnClickNo = std::function<void()>;

    void Show(OnClickYes onYes, OnClickNo onNo);
    void OnBooleanButtonOnClick(bool buttonValue);
    void StopVideoError();
    void DestroyDialog() override;
    void CloseDialogWithBackButton() override;

private:
    void SubscribeToButtons(bool subscribe);

    bool buttonValue = false;
    bool _answered = false;
    OnClickYes DoOnClickYes;
    OnClickNo DoOnClickNo;
};

}  // namespace kelto
