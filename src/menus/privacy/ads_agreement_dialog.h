#pragma once
#include <functional>

#include "ui/dialogs/dialog.h"

namespace kelto {

/// Asks whether the player will watch a video for a reward. Yes asks the host for the video and closes; the yes
/// callback runs once the host reports the video watched. No, and the back key, run the no callback and close.
class AdsAgreementDialog : public DialogOf<AdsAgreementDialog> {
public:
    using Callback = std::function<void()>;
    static void Describe(Type<AdsAgreementDialog>& type);

    void Show(Callback onClickYes, Callback onClickNo);
    void OnBooleanButtonOnClick(bool value);
    void CloseDialogWithBackButton() override;
    void DestroyDialog() override;

private:
    void SubscribeToButtons(bool subscribe);

    bool buttonValue = false;
    bool _answered = false;  // the first answer counts; a second tap while it closes does nothing
    Callback DoOnClickYes, DoOnClickNo;
};

}  // namespace kelto
