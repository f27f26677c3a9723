/*
 * Checks that the offer to watch a video ends in one answer at most, whichever way the player
 * replies. The fixture counts the yes and no callbacks; a yes is held back until the video host
 * runs a frame, while a no or the back key declines without it.
 */
#include "menus/privacy/ads_agreement_dialog.h"

#include <gtest/gtest.h>

#include "engine/platform/video_host.h"
#include "menus/menu_boot.h"
#include "ui/dialogs/dialog_buttons.h"

namespace kelto {
namespace {

using testing::MenuBoot;

/// The dialog shown with counting callbacks, answered by one of its own buttons or the back key.
struct Offer : MenuBoot {
    // The base class has booted the menus before this initializer runs, so the dialog manager is
    // there to ask.
    AdsAgreementDialog* dialog = DialogManager::GetDialog<AdsAgreementDialog>();
    int yes = 0, no = 0;

    // The callbacks capture this, so the fixture has to stay in place while the dialog can still
    // answer.
    Offer() {
        dialog->Show([this] { ++yes; }, [this] { ++no; });
        Seconds(1);
    }
    void Answer(bool value) {
        for (auto* button : dialog->Owner().GetAllInChildren<BooleanDialogButton>())
            if (button->Value() == value) button->NotifyOnClick();
    }
};

TEST(AdsAgreementDialog, YesPaysOnlyOnceTheVideoIsWatchedAndNeverAlsoDeclines) {
    Offer offer;
    ASSERT_EQ(MenuBoot::Dialogs().ActiveDialog(), offer.dialog);
    offer.Answer(true);
    offer.Answer(true);  // a second tap while it closes
    // The sum catches an early payment and a decline alike.
    EXPECT_EQ(offer.yes + offer.no, 0) << "nothing before the host answers";
    offer.Seconds(1);
    EXPECT_EQ(MenuBoot::Dialogs().ActiveDialog(), nullptr) << "the dialog does not wait for the video";
    VideoHost::Current().Frame();
    EXPECT_EQ(offer.yes, 1);
    EXPECT_EQ(offer.no, 0);
    EXPECT_EQ(MenuBoot::Dialogs().ActiveDialog(), nullptr);
}

TEST(AdsAgreementDialog, NoAndTheBackKeyDeclineAndClose) {
    for (const bool byBackKey : {false, true}) {
        Offer offer;
        if (byBackKey)
            MenuBoot::BackKey();
        else
            offer.Answer(false);
        offer.Seconds(1);
        EXPECT_EQ(offer.no, 1) << byBackKey;
        EXPECT_EQ(offer.yes, 0) << byBackKey;
        EXPECT_EQ(MenuBoot::Dialogs().ActiveDialog(), nullptr) << byBackKey;
    }
}

}  // namespace
}  // namespace kelto
