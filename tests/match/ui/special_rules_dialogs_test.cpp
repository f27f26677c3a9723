/*
 * Checks the offers of a special rule: what they display, how they count down, and which answer
 * runs when. Offer shows a dialog and records its answers as words in order, so a test can compare
 * the whole sequence. LateHost takes the place of the video host and holds each request until the
 * test answers it, which lets the offer close and another dialog open in between. Both tests end
 * by checking that no faults were logged.
 */
#include "match/ui/special_rules_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/video_host.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "menus/dialogs/generic_dialogs.h"
#include "menus/menu_boot.h"
#include "ui/dialogs/dialog_buttons.h"

namespace kelto {
namespace {

using testing::MenuBoot;

/// A host whose videos end when the test says, as a real one's do, minutes later.
class LateHost : public VideoHost {
public:
    // Only stores the callback; nothing is answered until the test calls Answer, however many
    // frames pass.
    void Request(std::string, std::function<void(const std::string&)> answer) override {
        _answers.push_back(std::move(answer));
    }
    bool IsReady() const override { return true; }
    void Frame() override {}
    void Answer(const std::string& result) {
        // The list is moved out before any callback runs, so a callback that requests another
        // video adds to the emptied member and does not disturb the loop. Such a request waits for
        // the next Answer.
        auto answers = std::move(_answers);
        _answers.clear();
        for (auto& answer : answers) answer(result);
    }
    size_t Waiting() const { return _answers.size(); }

private:
    std::vector<std::function<void(const std::string&)>> _answers;
};

/// One offer, with what its answers did in order.
struct Offer {
    // Grows by one word for each callback that runs, so a doubled answer shows up as well as a
    // wrong order.
    std::vector<std::string> answers;
    // Tests false once the dialog is destroyed, which is how the tests see that it has gone.
    Ref<SpecialRulesDialog> dialog;

    // The callbacks capture this, so the Offer must stay in place while its dialog can still
    // answer. The function returns void because the ASSERT macros need that, and a failed one
    // leaves only this function, not the test.
    template <class T>
    void Show() {
        dialog = Ref<SpecialRulesDialog>(DialogManager::GetDialog<T>());
        ASSERT_TRUE(dialog);
        dialog->Show("2vs2", [this] { answers.push_back("yes"); }, [this] { answers.push_back("no"); });
        MenuBoot::Seconds(1);
        ASSERT_EQ(MenuBoot::Dialogs().ActiveDialog(), dialog.Get());
    }
    // Finds the button by its value and goes through the dialog, so the dialog must still exist.
    // Closing takes time, which is why further presses right after the first choice are possible.
    void Press(bool yes) {
        for (auto* button : dialog->Owner().GetAllInChildren<BooleanDialogButton>(true))
            if (button->Value() == yes) button->NotifyOnClick();
    }
};

TEST(SpecialRulesDialog, EachRuleHasItsOfferWhichShowsTheRewardAndCountsDownOnRealTime) {
    MenuBoot boot;
    Offer offer;
    offer.Show<SpecialRulesHyperDialog>();
    EXPECT_EQ(offer.dialog->Owner().Find("Frame/Reward")->Get<Text>()->text, "A match with two cars a side")
        << "the reward in words, not the rule's raw name";
    EXPECT_EQ(offer.dialog->Owner().Find("Frame/Time")->Get<Text>()->text, "Time left: 11 s");
    // A match behind the offer stands still; the countdown does not.
    Time::SetScale(0);
    // Four seconds take the text from 11 to 7 although the time scale is 0. The next eight run
    // past the remaining seven.
    MenuBoot::Seconds(4);
    EXPECT_EQ(offer.dialog->Owner().Find("Frame/Time")->Get<Text>()->text, "Time left: 7 s");
    EXPECT_TRUE(offer.answers.empty());
    MenuBoot::Seconds(8);
    EXPECT_EQ(offer.answers, std::vector<std::string>{"no"}) << "the time ran out";
    MenuBoot::Seconds(1);
    EXPECT_FALSE(offer.dialog) << "closed and gone";
    EXPECT_EQ(MenuBoot::Dialogs().ActiveDialog(), nullptr);
    // The scale is global, so it is put back before the next offers are shown.
    Time::SetScale(1);

    // The match's own offer says what running out does: not what no does, which starts the match at once.
    {
        Offer timed;
        timed.Show<SpecialRules2vs2Dialog>();
        // With this handler set, running out calls it in place of the no: the list holds only
        // "time out".
        timed.dialog->SetOnTimeOut([&timed] { timed.answers.push_back("time out"); });
        MenuBoot::Seconds(12);
        EXPECT_EQ(timed.answers, std::vector<std::string>{"time out"});
        MenuBoot::Seconds(1);
        EXPECT_FALSE(timed.dialog) << "closed and gone";
    }

    for (bool crazy : {false, true}) {
        Offer other;
        if (crazy)
            other.Show<SpecialRulesCrazyDialog>();
        else
            other.Show<SpecialRules2vs2Dialog>();
        MenuBoot::BackKey();
        EXPECT_EQ(other.answers, std::vector<std::string>{"no"}) << "the back key declines";
        MenuBoot::Seconds(1);
        EXPECT_FALSE(other.dialog);
    }
    EXPECT_TRUE(Log::TakeFaults().empty());
}

TEST(SpecialRulesDialog, YesPlaysOnAsDeclinedAndTheWatchedVideoLaterPaysOnceWithoutClosingAnotherDialog) {
    MenuBoot boot;
    auto owned = std::make_unique<LateHost>();
    // The reference is taken before ownership moves to VideoHost, so the test can still reach the
    // host afterwards.
    LateHost& host = *owned;
    VideoHost::Use(std::move(owned));

    // The result "1" counts as a watched video and "0" as one that was not. Both passes begin with
    // a no at the press, and only "1" adds a yes after it.
    for (const char* result : {"1", "0"}) {
        Offer offer;
        offer.Show<SpecialRules2vs2Dialog>();
        offer.Press(true);
        EXPECT_EQ(offer.answers, std::vector<std::string>{"no"}) << "the match goes on while the video plays";
        offer.Press(true);
        offer.Press(false);
        EXPECT_EQ(offer.answers.size(), 1u) << "one choice";
        // Two presses of yes have left one request, so the second one asked for no further video.
        ASSERT_EQ(host.Waiting(), 1u);

        // The offer is long gone and another dialog is up when the video's answer comes.
        Ref<OkDialog> other(DialogManager::GetDialog<OkDialog>());
        ASSERT_TRUE(other);
        other->Show("hello");
        MenuBoot::Seconds(1);
        EXPECT_FALSE(offer.dialog);
        ASSERT_EQ(MenuBoot::Dialogs().ActiveDialog(), other.Get());
        host.Answer(result);
        MenuBoot::Seconds(1);
        const bool watched = std::string(result) == "1";
        const std::vector<std::string> expected =
            watched ? std::vector<std::string>{"no", "yes"} : std::vector<std::string>{"no"};
        EXPECT_EQ(offer.answers, expected) << result;
        ASSERT_TRUE(other) << "the reward closes only its own dialog";
        EXPECT_EQ(MenuBoot::Dialogs().ActiveDialog(), other.Get());
        // Clears the screen so that the next pass can show its offer as the active dialog.
        MenuBoot::Dialogs().CloseDialog();
        MenuBoot::Seconds(1);
    }
    EXPECT_TRUE(Log::TakeFaults().empty());
}

}  // namespace
}  // namespace kelto
