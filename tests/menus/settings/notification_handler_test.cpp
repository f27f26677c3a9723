/*
 * Checks when the player is asked about notifications and what is booked after a yes.
 * AskNotifications brings up a dialog some frames later, its yes button starts a video, and the
 * video's answer sets the permission and makes the bookings. The fixture moves the video host and
 * the world separately, so a test can hold the video's answer back while the dialogs go on.
 */
#include "menus/settings/notification_handler.h"

#include <gtest/gtest.h>

#include "core/game/player_settings.h"
#include "engine/base/build_flags.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/video_host.h"
#include "menus/dialogs/generic_dialogs.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {
namespace {

struct NotificationFixture : ::testing::Test {
    testing::GameBoot boot{true};
    PlayerDataObject* p = nullptr;
    GameManager* game = nullptr;
    // The debug flag outlives a single test, so its value is kept here and put back in TearDown.
    bool wasDebug = IsDebugBuild();

    void SetUp() override {
        game = &boot.ToMenu();
        p = &game->PlayerData();
        p->FirstTimeFlowDone = true;
        PlayerSettings().SetInt("UseNotifications", 1);
    }
    void TearDown() override { SetDebugBuild(wasDebug); }
    // The video host goes first, so an answer it gives is already there for the world's frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            VideoHost::Current().Frame();
            World::Frame(testing::GameBoot::Frame);
        }
    }
    // Null both when no dialog shows and when the one showing is of another kind.
    NotificationDialog* Showing() {
        return dynamic_cast<NotificationDialog*>(DialogManager::Instance()->ActiveDialog());
    }
};

TEST_F(NotificationFixture, TheQuestionWaitsFiveDaysAfterANoInReleaseBuilds) {
    SetDebugBuild(false);
    constexpr DateTicks Hour = 3600 * TicksPerSecond;
    // Five days are 120 hours: 118 is just short and 122 just past. The case that opens no dialog
    // comes first, so nothing is left showing when the second one asks.
    for (auto [hoursAgo, asked] : {std::pair{int64_t{118}, false}, {int64_t{122}, true}}) {
        p->pushNotificationTurnedDown = DateTime{game->GetServerOrDeviceTime() - hoursAgo * Hour, DateTime::Kind::Utc};
        NotificationHandler::AskNotifications();
        Frames(30);
        EXPECT_EQ(Showing() != nullptr, asked) << hoursAgo << " hours";
    }
}

TEST_F(NotificationFixture, WithNotificationsOffNothingIsAskedOrBooked) {
    PlayerSettings().SetInt("UseNotifications", -1);
    // With the permission already given, the lack of bookings comes from the setting of -1 and not
    // from a missing yes.
    p->pushNotificationPermissionAsked = true;
    NotificationHandler::AskNotifications();
    NotificationHandler::SetAllNotifications();
    Frames(30);
    EXPECT_EQ(Showing(), nullptr);
    // The table of ids may not exist at all, which counts as nothing booked.
    EXPECT_TRUE(!p->notificationIDs || !p->notificationIDs->Find("week_notice"));
}

// Yes counts as no until the video is watched; then the player is in and the bookings are made, ids from 0.
TEST_F(NotificationFixture, AYesGoesByTheVideoAndThenBooksEveryNotification) {
    SetDebugBuild(false);
    NotificationHandler::AskNotifications();
    Frames(30);
    ASSERT_NE(Showing(), nullptr);
    Showing()->OnBooleanButtonOnClick(true);
    EXPECT_FALSE(p->pushNotificationPermissionAsked);
    // The yes first stamps the time of a no, so a player who leaves the video is treated as having
    // declined.
    EXPECT_GT(p->pushNotificationTurnedDown.ticks, 0);
    Frames(2);
    EXPECT_TRUE(p->pushNotificationPermissionAsked);
    // The three bookings take ids 0, 1 and 2, so max_id is 2, the last id given and not the count.
    // The kinds that are not booked read -1.
    for (auto [kind, id] : {std::pair{"week_notice", 0}, {"energy", 1}, {"thirty_day_notice", 2}, {"max_id", 2},
                            {"tickets", -1}, {"debug", -1}, {"one_day_notice", -1}})
        EXPECT_EQ(p->notificationIDs->At(kind), id) << kind;
    // Renewed, they come out the same.
    NotificationHandler::SetAllNotifications();
    // A renewal numbers from 0 again; going on from max_id would give the last booking 5.
    EXPECT_EQ(p->notificationIDs->At("thirty_day_notice"), 2);
    EXPECT_EQ(p->notificationIDs->At("max_id"), 2);
}

// The video's answer comes after the question has closed and another dialog shows: that one stays.
TEST_F(NotificationFixture, ALateVideoAnswerClosesNoOtherDialog) {
    NotificationHandler::AskNotifications();
    Frames(30);
    NotificationDialog* question = Showing();
    ASSERT_NE(question, nullptr);
    auto* other = DialogManager::GetDialog<OkDialog>();
    ASSERT_NE(other, nullptr);
    other->Show("body");
    question->OnBooleanButtonOnClick(true);
    // Only the world moves here. The video host stands still, so its answer cannot come before the
    // question has closed; the Frames call further down lets it through.
    World::Frame(testing::GameBoot::Frame);
    // The limit of 60 frames ends the wait if the other dialog never comes up, and the check after
    // it then fails.
    for (int i = 0; i < 60 && DialogManager::Instance()->ActiveDialog() != other; ++i)
        World::Frame(testing::GameBoot::Frame);
    ASSERT_EQ(DialogManager::Instance()->ActiveDialog(), other);
    Frames(30);
    EXPECT_TRUE(p->pushNotificationPermissionAsked);
    EXPECT_EQ(DialogManager::Instance()->ActiveDialog(), other);
}

}  // namespace
}  // namespace kelto
