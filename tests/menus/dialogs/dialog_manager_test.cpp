/*
 * Tests the dialog queue and the dim behind it by letting real time pass in small steps and
 * looking at what is up. A dialog is queued by its Show, waits for the dim, becomes active, and
 * makes room for the next one when it closes. The cases cover a stopped time scale, a ban on
 * showing, the back key, and dialogs destroyed halfway. The last test runs the fade of the dim on
 * its own. The waits are tuned to the lengths of the dim and the dialogs' routines, so a change to
 * those lengths can move the checks.
 */
#include "ui/dialogs/dialog_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/events/nb_kelto_event_manager.h"
#include "engine/platform/links.h"
#include "engine/platform/remote_settings.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "menus/dialogs/generic_dialogs.h"
#include "menus/menu_boot.h"
#include "ui/dialogs/fade_screen.h"

namespace kelto {
namespace {

using testing::MenuBoot;

// Gives -1 when there is no fade screen, so that a missing one cannot pass for a clear dim of 0.
float Dim() {
    auto* fade = World::FindObjectOfType<FadeScreen>();
    return fade ? fade->Alpha() : -1;
}

TEST(DialogManager, TwoDialogsShowOneAfterTheOtherUnderOneDimAlsoWhileTimeStands) {
    // At scale 0 game time stands still, so the second pass succeeds only if the dim and the
    // dialogs run on real time.
    for (float scale : {1.f, 0.f}) {
        MenuBoot boot;
        Time::SetScale(scale);
        DialogManager& dialogs = MenuBoot::Dialogs();
        Ref<OkDialog> first(DialogManager::GetDialog<OkDialog>());
        Ref<OkDialog> second(DialogManager::GetDialog<OkDialog>());
        ASSERT_TRUE(first && second);
        ASSERT_NE(first.Get(), second.Get()) << "every request is a fresh copy";
        first->Show("one");
        second->Show("two");
        EXPECT_TRUE(dialogs.IsShowingDialog());
        // The first dialog has already left the queue although it is not visible yet, so one is
        // waiting and not two.
        EXPECT_EQ(dialogs.Waiting(), 1);
        // The dim comes first; the dialog only then.
        MenuBoot::Seconds(0.1f);
        EXPECT_FALSE(first->Owner().ActiveSelf()) << scale;
        MenuBoot::Seconds(0.5f);
        EXPECT_EQ(dialogs.ActiveDialog(), first.Get()) << scale;
        EXPECT_FLOAT_EQ(Dim(), DialogManager::DimAlpha);
        EXPECT_FALSE(second->Owner().ActiveSelf());

        dialogs.CloseDialog();
        dialogs.CloseDialog();  // a second request while it leaves changes nothing
        // Long enough for the first dialog to leave and be destroyed, but too short for the second
        // to be up.
        MenuBoot::Seconds(0.45f);
        EXPECT_FALSE(first) << scale;
        // The dim stays up for the next one, which waits the dim's length before it shows.
        EXPECT_FLOAT_EQ(Dim(), DialogManager::DimAlpha);
        MenuBoot::Seconds(0.5f);
        EXPECT_EQ(dialogs.ActiveDialog(), second.Get()) << scale;

        dialogs.CloseDialog();
        MenuBoot::Seconds(1);
        EXPECT_FALSE(dialogs.IsShowingDialog());
        EXPECT_FLOAT_EQ(Dim(), 0);
        // A clear dim also has its background switched off, not just drawn with alpha 0.
        EXPECT_FALSE(World::FindObjectOfType<FadeScreen>()->Owner().Find("Background")->ActiveSelf());
        Time::SetScale(1);
    }
}

TEST(DialogManager, WhileDialogsMayNotShowTheyWaitAndTheOneUpStillClosesWithTheDimGoing) {
    MenuBoot boot;
    DialogManager& dialogs = MenuBoot::Dialogs();
    DialogManager::GetDialog<OkDialog>()->Show("up");
    MenuBoot::Seconds(0.5f);
    // The ban holds back only what is not up yet: the dialog already showing can still be closed,
    // and the queue keeps its place until the ban is lifted.
    dialogs.SetCanShowDialog(false);
    DialogManager::GetDialog<OkDialog>()->Show("waits");
    dialogs.CloseDialog();
    MenuBoot::Seconds(1);
    EXPECT_EQ(dialogs.Waiting(), 1);
    EXPECT_FALSE(dialogs.IsShowingDialog());
    EXPECT_FLOAT_EQ(Dim(), 0);
    dialogs.SetCanShowDialog(true);
    MenuBoot::Seconds(0.5f);
    EXPECT_NE(dialogs.ActiveDialog(), nullptr);
}

TEST(DialogManager, TheBackKeyIsOfferedToTheDialogThatShows) {
    MenuBoot boot;
    DialogManager& dialogs = MenuBoot::Dialogs();
    EXPECT_FALSE(dialogs.CloseDialogWithBackButton()) << "nothing shows";

    // A description dialog reports its end however it closes.
    int heard = 0;
    // The callback counts in a local variable, so the dialog has to close before the test ends.
    DialogManager::GetDialog<OkWithDescDialog>()->Show("title", "text", [&] { ++heard; });
    MenuBoot::Seconds(0.5f);
    EXPECT_TRUE(dialogs.CloseDialogWithBackButton());
    MenuBoot::Seconds(1);
    EXPECT_EQ(heard, 1);

    // The waiting dialog takes the key and stays.
    Ref<LoadingDialog> loading(DialogManager::GetDialog<LoadingDialog>());
    loading->Show("a", "b", "c");
    MenuBoot::Seconds(0.5f);
    // True means that the key was used, not that the dialog closed: the loading dialog stays up
    // and leaves only when the store's answer arrives as an event.
    EXPECT_TRUE(dialogs.CloseDialogWithBackButton());
    MenuBoot::Seconds(1);
    EXPECT_EQ(dialogs.ActiveDialog(), loading.Get());
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Store_Answered);
    MenuBoot::Seconds(1);
    EXPECT_FALSE(loading);
}

/// A dialog whose entrance and exit wait half a second, then count a step. The count lives outside the dialog, so
/// that it may be read once the dialog is gone.
struct SlowDialog : Dialog {
    // Has to be set before the dialog is queued, since both routines write through it.
    int* steps = nullptr;
    Routine GetShowRoutine() override { return Step(steps); }
    Routine GetCloseRoutine() override { return Step(steps); }
    // Being static, the coroutine keeps its own copy of the pointer and never touches the dialog.
    // If it outlived the dialog it would raise the count, which the test can see.
    static Routine Step(int* steps) {
        co_await RealSeconds(0.5f);
        ++*steps;
    }
};

TEST(DialogManager, ADialogDestroyedWhileItComesInOrGoesOutTakesItsRoutineAlongAndTheQueueGoesOn) {
    for (bool closing : {false, true}) {
        MenuBoot boot;
        DialogManager& dialogs = MenuBoot::Dialogs();
        int steps = 0;
        SceneObject& object = SceneObject::Create("Slow", &dialogs.Owner());
        auto& slow = object.Add<SlowDialog>();
        slow.steps = &steps;
        dialogs.QueueDialog(slow);
        Ref<OkDialog> next(DialogManager::GetDialog<OkDialog>());
        next->Show("next");
        MenuBoot::Seconds(0.4f);  // the dim, and the slow entrance begins
        ASSERT_EQ(dialogs.ActiveDialog(), &slow);
        // For the exit, 0.4 s and 0.5 s together bring the entrance to its end, so the count is 1.
        // Another 0.1 s then stops inside the half second of the exit.
        if (closing) {
            MenuBoot::Seconds(0.5f);
            ASSERT_EQ(steps, 1);
            dialogs.CloseDialog();
            MenuBoot::Seconds(0.1f);
        }
        // This is 0 when the entrance is cut short and 1 when the exit is.
        const int before = steps;
        slow.DestroyDialog();
        // More than the half second a step waits, so a routine left running would have counted by
        // now, and the next dialog has time to come up.
        MenuBoot::Seconds(1.5f);
        EXPECT_EQ(steps, before) << "nothing of the dialog runs once it is gone; closing " << closing;
        EXPECT_EQ(dialogs.ActiveDialog(), next.Get()) << "closing " << closing;
    }
}

// The list belongs to the test and is only pointed to, because the opener itself is handed over to
// Links and the test keeps no hold on it.
struct RecordingLinks : LinkOpener {
    std::vector<std::string>* opened;
    explicit RecordingLinks(std::vector<std::string>* into) : opened(into) {}
    bool Open(const std::string& url) override {
        opened->push_back(url);
        return true;
    }
};

TEST(DialogManager, TheNewVersionDialogOpensTheStoreOnlyOnYes) {
    MenuBoot boot;
    std::vector<std::string> opened;
    Links::Use(std::make_unique<RecordingLinks>(&opened));
    RemoteSettings::OverrideString(UpdateAvailableDialog::StorePageSetting, "https://store.invalid/kelto");
    DialogManager& dialogs = MenuBoot::Dialogs();

    DialogManager::GetDialog<UpdateAvailableDialog>()->Show("1.0 → 1.1");
    MenuBoot::Seconds(0.5f);
    // The back key closes this dialog without opening the store, so the list stays empty until the
    // yes below.
    EXPECT_TRUE(dialogs.CloseDialogWithBackButton());
    MenuBoot::Seconds(1);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(dialogs.ActiveDialog(), nullptr);

    auto* update = DialogManager::GetDialog<UpdateAvailableDialog>();
    update->Show("1.0 → 1.1");
    MenuBoot::Seconds(0.5f);
    update->OnBooleanButtonOnClick(true);
    MenuBoot::Seconds(1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.invalid/kelto"});
    EXPECT_EQ(dialogs.ActiveDialog(), nullptr);
    // The opener points at a local list, so it is taken out before that list goes.
    Links::Use(nullptr);
}

TEST(FadeScreen, AFadeTakesItsWholeLengthANegativeOneASecondAndAClearDimSwitchesOff) {
    MenuBoot boot;
    FadeScreen& fade = *World::FindObjectOfType<FadeScreen>();
    struct Case {
        float from, to, length, seconds;
    };
    // The first case fades from 0.4 to the same 0.4 and must still take its 0.25 s. The second has
    // the length -1, which stands for one second. The last ends at 0.005, close enough to clear
    // for the background to go off.
    for (const Case& c : {Case{0.4f, 0.4f, 0.25f, 0.25f}, Case{0, 0.4f, -1, 1}, Case{0.4f, 0.005f, 0.25f, 0.25f}}) {
        // A fade of length 0 sets the starting alpha, and two frames let it finish before the
        // measured one begins.
        RoutineHandle running = fade.GetFadeRoutine(c.from, 0, 0);
        MenuBoot::Frames(2);
        running = fade.GetFadeRoutine(c.to, c.length, 0);
        // The end is caught between 0.05 s before and 0.05 s after the expected time: for the
        // one-second case, still running at 0.95 s and finished at 1.05 s.
        MenuBoot::Seconds(c.seconds - 0.05f);
        EXPECT_TRUE(running.Running()) << c.to << " over " << c.length;
        MenuBoot::Seconds(0.1f);
        EXPECT_FALSE(running.Running());
        EXPECT_FLOAT_EQ(fade.Alpha(), c.to);
    }
    // Looks at the state the last case left, so that case has to stay last.
    EXPECT_FALSE(fade.Owner().Find("Background")->ActiveSelf());
}

}  // namespace
}  // namespace kelto
