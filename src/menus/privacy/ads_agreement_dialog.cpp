#include "menus/privacy/ads_agreement_dialog.h"

#include "engine/scene/type.h"
#include "services/ads/ostwin_adapter.h"
#include "ui/dialogs/dialog_buttons.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(AdsAgreementDialog);

void AdsAgreementDialog::Describe(Type<AdsAgreementDialog>&) {}

void AdsAgreementDialog::Show(Callback onClickYes, Callback onClickNo) {
    DoOnClickYes = std::move(onClickYes);
    DoOnClickNo = std::move(onClickNo);
    SubscribeToButtons(true);
    Queue();
}

void AdsAgreementDialog::SubscribeToButtons(bool subscribe) {
    for (auto* button : Owner().GetAllInChildren<BooleanDialogButton>(true)) {
        button->OnBooleanDialogButtonOnClick.Remove(*this);
        if (subscribe)
            button->OnBooleanDialogButtonOnClick.Add(*this, [this](bool value) { OnBooleanButtonOnClick(value); });
    }
}

// A yes is answered by the video alone: the dialog is gone when the host reports it, so the report holds only
// the callback, and it closes nothing then, since by that time another dialog may show.
void AdsAgreementDialog::OnBooleanButtonOnClick(bool value) {
    if (IsDestroyed() || _answered) return;
    _answered = true;
    buttonValue = value;
    if (value) {
        OstwinAdapter::ShowRewardVideoAd([yes = DoOnClickYes] {
            if (yes) yes();
        });
    } else if (DoOnClickNo) {
        DoOnClickNo();
    }
    if (DialogManager* manager = DialogManager::Instance(); manager && manager->ActiveDialog() == this)
        manager->CloseDialog();
}

void AdsAgreementDialog::CloseDialogWithBackButton() {
    OnBooleanButtonOnClick(false);
}

void AdsAgreementDialog::DestroyDialog() {
    if (IsDestroyed()) return;
    SubscribeToButtons(false);
    Dialog::DestroyDialog();
}

}  // namespace kelto
