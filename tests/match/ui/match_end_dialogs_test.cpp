/*
 * Shows the dialogs that end a match on booted menus and counts how often each of their answers
 * runs. A yes runs the no callback at once, so that the match end goes on, and the yes callback
 * follows when the video host reports in a later frame. The back key and the end of the countdown
 * answer no. An answer may run only once, so the tests let further frames pass and read the counts
 * again.
 */
#include "match/ui/match_end_dialogs.h"

#include <gtest/gtest.h>

#include "engine/platform/video_host.h"
#include "engine/ui/text.h"
#include "menus/dialogs/generic_dialogs.h"
#include "menus/menu_boot.h"

namespace kelto {
namespace {

using testing::MenuBoot;

/// Frames as the application runs them: the video host answers first.
void Frames(int count) {
    for (int i = 0; i < count; ++i) {
        VideoHost::Current().Frame();
        World::Frame(MenuBoot::Frame);
    }
}

// The callbacks hold this by reference, so it has to outlive the dialog they were given to.
struct Answers {
    int yes = 0, no = 0;
};

// Gives null when the manager hands out no such dialog, which the callers assert on. The 30 frames
// let the dialog become the active one before a test presses or reads anything.
template <class D>
D* ShowOffer(Answers& answers, const char* amount = "45") {
    D* dialog = DialogManager::GetDialog<D>();
    if (!dialog) return nullptr;
    dialog->Show(
        amount, [&answers] { ++answers.yes; }, [&answers] { ++answers.no; });
    Frames(30);
    return dialog;
}

TEST(MatchEndOfferDialog, YesGoesOnAtOnceAndRunsTheYesOnceWhenTheVideoIsReportedInALaterFrame) {
    MenuBoot boot;
    Answers answers;
    Ref<BasicMatchEndDialog> dialog(ShowOffer<BasicMatchEndDialog>(answers));
    ASSERT_TRUE(dialog);
    ASSERT_EQ(MenuBoot::Dialogs().ActiveDialog(), dialog.Get());
    EXPECT_EQ(dialog->Owner().Find("Frame/Amount")->Get<Text>()->text, "+45");

    // The second press must be ignored: the no count stays at 1 instead of reaching 2.
    dialog->OnBooleanButtonOnClick(true);
    dialog->OnBooleanButtonOnClick(true);
    EXPECT_EQ(answers.no, 1) << "the match end does not wait for the video";
    EXPECT_EQ(answers.yes, 0) << "the host answers in a later frame";
    // Another dialog takes the screen before the host answers: the late success must leave it be.
    OkDialog* other = DialogManager::GetDialog<OkDialog>();
    ASSERT_NE(other, nullptr);
    other->Show("next");
    Frames(60);
    // Only the yes count moves now; the no that ran at the press is neither repeated nor taken
    // back.
    EXPECT_EQ(answers.yes, 1);
    EXPECT_EQ(answers.no, 1);
    EXPECT_FALSE(dialog) << "closed by the yes";
    EXPECT_EQ(MenuBoot::Dialogs().ActiveDialog(), other);
    Frames(60);
    EXPECT_EQ(answers.yes, 1) << "once";
}

TEST(MatchEndOfferDialog, TheBackKeyAndTheEndOfTheCountdownAnswerNoOnce) {
    MenuBoot boot;
    {
        Answers answers;
        Ref<MegaMatchEndDialog> dialog(ShowOffer<MegaMatchEndDialog>(answers, "250"));
        ASSERT_TRUE(dialog);
        EXPECT_GT(dialog->SecondsLeft(), 11) << "the mega offer gives 12 s";
        EXPECT_LE(dialog->SecondsLeft(), 12);
        MenuBoot::BackKey();
        Frames(60);
        EXPECT_EQ(answers.no, 1);
        EXPECT_EQ(answers.yes, 0);
        EXPECT_FALSE(dialog);
    }
    Answers answers;
    Ref<BasicMatchEndDialog> dialog(ShowOffer<BasicMatchEndDialog>(answers));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Owner().Find("Frame/Time")->Get<Text>()->text, "Time left: 10 s");
    // With the 30 frames of ShowOffer this makes 570, at 60 a second 9.5 s of the ten, so the
    // offer is still open in its last second. The 120 frames further down bring it to 11.5 s, past
    // the end.
    Frames(9 * 60);
    EXPECT_EQ(answers.no, 0) << "still counting";
    EXPECT_EQ(dialog->Owner().Find("Frame/Time")->Get<Text>()->text, "Time left: 1 s") << "no leading zero";
    Frames(2 * 60);
    EXPECT_EQ(answers.no, 1);
    EXPECT_FALSE(dialog);
    Frames(60);
    EXPECT_EQ(answers.no, 1);
    EXPECT_EQ(answers.yes, 0);
}

TEST(LastChanceDialog, YesRunsTheNoAtOnceAndTheReplayOnceTheVideoIsWatched) {
    MenuBoot boot;
    Answers answers;
    Ref<LastChanceDialog> dialog(DialogManager::GetDialog<LastChanceDialog>());
    ASSERT_TRUE(dialog);
    // This dialog's Show takes no amount, so ShowOffer does not fit it.
    dialog->Show([&answers] { ++answers.yes; }, [&answers] { ++answers.no; });
    Frames(30);
    ASSERT_EQ(MenuBoot::Dialogs().ActiveDialog(), dialog.Get());
    dialog->OnBooleanButtonOnClick(true);
    EXPECT_EQ(answers.no, 1);
    EXPECT_EQ(answers.yes, 0);
    Frames(60);
    EXPECT_EQ(answers.yes, 1);
    EXPECT_EQ(answers.no, 1);
    EXPECT_FALSE(dialog);
}

}  // namespace
}  // namespace kelto
