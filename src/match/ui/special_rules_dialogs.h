#pragma once
#include <functional>
#include <string>

#include "ui/dialogs/dialog.h"

namespace kelto {

class Text;

/// The offer of a match under special rules for a video: a mascot, the reward, yes and no, and 12 s of real time
/// to choose. Yes asks for the video and at once runs no, so the match goes on as declined while it plays; when the
/// video is reported watched, yes runs as well. No, the back key and the end of the time run no.
class SpecialRulesDialog : public Dialog {
public:
    using DescribedBase = Dialog;
    static void Describe(Type<SpecialRulesDialog>& type);
    using OnClickYes = std::function<void()>;
    using OnClickNo = std::function<void()>;

    void Show(const std::string& message, OnClickYes onYes, OnClickNo onNo);
    /// What the offer running out does in place of no: a player who did not answer may not be watching at all.
    void SetOnTimeOut(OnClickNo onTimeOut) { DoOnTimeOut = std::move(onTimeOut); }
    void OnBooleanButtonOnClick(bool value);
    /// Runs no and closes the dialog.
    void StopVideoError();
    void DestroyDialog() override;
    void CloseDialogWithBackButton() override;

    float SecondsLeft() const { return timeinseconds; }
    bool InputGiven() const { return inputGivenAlready; }

protected:
    Routine ShowRoutine() override;
    Routine CloseRoutine() override;

private:
    void OnFrame() override;
    void SubscribeToButtons(bool subscribe);
    void CloseIfShowing();

    bool buttonValue = false;
    OnClickYes DoOnClickYes;
    OnClickNo DoOnClickNo;
    OnClickNo DoOnTimeOut;
    Ref<SceneObject> bobblehead, BG, OKButton;
    Ref<Text> coinAmount, time;
    float timeinseconds = 12;  // real seconds left
    bool inputGivenAlready = false;
};

/// Two cars a side.
class SpecialRules2vs2Dialog : public SpecialRulesDialog {
public:
    using DescribedBase = SpecialRulesDialog;
    static void Describe(Type<SpecialRules2vs2Dialog>&) {}
};

/// The super-soccer cars' hyper mode.
class SpecialRulesHyperDialog : public SpecialRulesDialog {
public:
    using DescribedBase = SpecialRulesDialog;
    static void Describe(Type<SpecialRulesHyperDialog>&) {}
};

/// Random sizes and bonuses.
class SpecialRulesCrazyDialog : public SpecialRulesDialog {
public:
    using DescribedBase = SpecialRulesDialog;
    static void Describe(Type<SpecialRulesCrazyDialog>&) {}
};

}  // namespace kelto
