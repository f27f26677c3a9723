/*
 * Asks the player for permission to send notifications and keeps the numbering of the reminders in
 * the player's profile. AskNotifications decides whether the question is due and gives the dialog
 * two actions; the yes action records the permission and lets SetAllNotifications number the
 * reminders afresh. The dialog stores both actions, listens to its buttons and runs the yes action
 * from the callback of a reward video. Its life can end before that callback comes, so the actions
 * look the profile up again instead of keeping a pointer.
 */
#include "menus/settings/notification_handler.h"

#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "core/game/resource_manager.h"
#include "core/localization/localization_manager.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "services/ads/ostwin_adapter.h"
#include "ui/dialogs/dialog_buttons.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

using NotificationHandler::KeltoNotifications;
KELTO_ENUM(KeltoNotifications, max_id, tickets, two_day_notice, week_notice, debug, energy, one_day_notice,
           thirty_day_notice);
KELTO_COMPONENT(NotificationDialog);

namespace {

constexpr KeltoNotifications Kinds[] = {KeltoNotifications::max_id,         KeltoNotifications::tickets,
                                        KeltoNotifications::two_day_notice, KeltoNotifications::week_notice,
                                        KeltoNotifications::debug,          KeltoNotifications::energy,
                                        KeltoNotifications::one_day_notice, KeltoNotifications::thirty_day_notice};
constexpr double DaysBetweenQuestions = 5;

bool NotificationsOff() {
    // A missing setting reads as 1, and only -1 means off, so notifications count as on until the
    // player switches them off.
    return PlayerSettings().GetInt("UseNotifications", 1) == -1;
}

}  // namespace

namespace NotificationHandler {

// Needs the recorded permission as well as the setting, so nothing is numbered by
// SetAllNotifications before the player has agreed.
bool CanShowNotifications() {
    const PlayerDataObject* p = GameManager::Profile();
    return !NotificationsOff() && p && p->pushNotificationPermissionAsked;
}

void AskNotifications() {
    PlayerDataObject* p = GameManager::Profile();
    GameManager* game = GameManager::Instance();
    if (!p || !game || !p->FirstTimeFlowDone || NotificationsOff() || p->pushNotificationPermissionAsked) return;
    // Debug builds skip the waiting time, so the question can come up again at once.
    if (!IsDebugBuild()) {
        // Both tick counts become doubles so that parts of a day count: after exactly 5 days the
        // question still waits, after 5.5 it is asked.
        const double days = static_cast<double>(game->GetServerOrDeviceTime() - p->pushNotificationTurnedDown.ticks) /
                            static_cast<double>(TicksPerDay);
        if (days <= DaysBetweenQuestions) return;
    }
    NotificationDialog* dialog = DialogManager::GetDialog<NotificationDialog>();
    if (!dialog) return;
    dialog->Show(
        LocalizationManager::Text("notification_ask_energy"),
        [] {
            PlayerDataObject* profile = GameManager::Profile();
            if (!profile) return;
            // Must be set before SetAllNotifications, which returns at once while
            // CanShowNotifications finds no permission.
            profile->pushNotificationPermissionAsked = true;
            GameManager::Instance()->SaveGame();
            SetAllNotifications();
        },
        [] {
            PlayerDataObject* profile = GameManager::Profile();
            if (!profile) return;
            // Stamped from the same clock that AskNotifications compares with, which starts the
            // waiting time over.
            profile->pushNotificationTurnedDown =
                DateTime{GameManager::Instance()->GetServerOrDeviceTime(), DateTime::Kind::Utc};
            GameManager::Instance()->SaveGame();
        });
}

void SetAllNotifications() {
    PlayerDataObject* p = GameManager::Profile();
    if (!p || !CanShowNotifications()) return;
    if (!p->notificationIDs) p->notificationIDs.emplace();
    // Gives each kind an entry, the counter max_id included, because the next loop reads them all
    // through At.
    for (KeltoNotifications kind : Kinds) p->notificationIDs->Add(EnumName(kind), -1);
    for (KeltoNotifications kind : Kinds) {
        int32_t& id = p->notificationIDs->At(EnumName(kind));
        // This also sends a positive counter back to -1, so the numbers start again at 0. A
        // release build then gives the week notice 0, energy 1 and the thirty-day notice 2, and
        // leaves the counter at 2; a debug build puts its own notice in between as 1.
        if (id > 0) id = -1;
    }
    for (KeltoNotifications kind : Kinds) SetSpecificNotification(kind);
    GameManager::Instance()->SaveGame();
}

void SetSpecificNotification(KeltoNotifications kind) {
    switch (kind) {
        case KeltoNotifications::week_notice: SetWeekNotification(); break;
        case KeltoNotifications::debug: SetDebugNotification(); break;
        case KeltoNotifications::energy: SetEnergyNotification(); break;
        case KeltoNotifications::thirty_day_notice: SetMonthNotification(); break;
        // The counter max_id and the ticket, one-day and two-day kinds end here and get no number.
        default: break;
    }
}

void SetWeekNotification() {
    // 7 days of 1440 minutes are 10080.
    SetNotification(10080, KeltoNotifications::week_notice, LocalizationManager::Text("notification_supersoccer_3"));
}

void SetDebugNotification() {
    if (IsDebugBuild()) SetNotification(1, KeltoNotifications::debug, "Notifications are working!");
}

void SetEnergyNotification() {
    ResourceManager* resources = ResourceManager::Instance();
    const int untilFull = resources ? resources->MinutesUntilEnergyIsFull() : 0;
    // A refill 45 minutes away gives 45. One of 28 minutes or less gives 120, and so does a
    // missing resource manager, which counts as 0.
    SetNotification(untilFull > 28 ? untilFull : 120, KeltoNotifications::energy,
                    LocalizationManager::Text("notification_supersoccer_1"));
}

void SetMonthNotification() {
    // 30 days of 1440 minutes are 43200.
    SetNotification(43200, KeltoNotifications::thirty_day_notice,
                    LocalizationManager::Text("notification_supersoccer_4"));
}

void SetOneDayNotification() {}
void SetTwoDayNotification() {}
void UpdateSpecificNotification(KeltoNotifications) {}

// Takes the next number from the counter and stores it both as the new counter and as the kind's
// id, then logs it. It changes the profile without saving; SetAllNotifications saves once after
// the whole batch.
void SetNotification(int minutes, KeltoNotifications kind, const std::string&) {
    PlayerDataObject* p = GameManager::Profile();
    if (!p) return;
    if (!p->notificationIDs) p->notificationIDs.emplace();
    const std::string counter = EnumName(KeltoNotifications::max_id);
    const int32_t* last = p->notificationIDs->Find(counter);
    // With no counter stored, -1 stands in, so the first id is 0.
    const int id = (last ? *last : -1) + 1;
    p->notificationIDs->Set(counter, id);
    p->notificationIDs->Set(EnumName(kind), id);
    Log::Info(fmt::format("Adding Notification for {} to {} Minutes for ID: {}", EnumName(kind), minutes, id));
}

}  // namespace NotificationHandler

void NotificationDialog::Describe(Type<NotificationDialog>& type) {
    type.Field("Message", &NotificationDialog::Message);
}

void NotificationDialog::Show(const std::string& message, Action yes, Action no) {
    if (Message) Message->SetText(message);
    DoOnClickYes = std::move(yes);
    DoOnClickNo = std::move(no);
    // The message and both actions are in place before the buttons are connected and the dialog is
    // queued.
    SubscribeToButtons(true);
    Queue();
}

void NotificationDialog::SubscribeToButtons(bool subscribe) {
    for (auto* button : Owner().GetAllInChildren<BooleanDialogButton>(true)) {
        // Removing first keeps one handler per button however often Show runs; otherwise a single
        // click would be answered several times.
        button->OnBooleanDialogButtonOnClick.Remove(*this);
        if (subscribe)
            button->OnBooleanDialogButtonOnClick.Add(*this, [this](bool value) { OnBooleanButtonOnClick(value); });
    }
}

void NotificationDialog::CloseIfShowing() {
    if (IsDestroyed()) return;
    // CloseDialog is not told which dialog to close, so it is called only while this one is the
    // active dialog.
    if (DialogManager* manager = DialogManager::Instance(); manager && manager->ActiveDialog() == this)
        manager->CloseDialog();
}

void NotificationDialog::OnBooleanButtonOnClick(bool value) {
    if (IsDestroyed()) return;
    buttonValue = value;
    if (value) {
        // The answer to the video comes later, when this dialog may be gone and another may show: it carries the
        // answer and the actions, and closes only this dialog, if it still shows.
        Ref<NotificationDialog> self(this);
        OstwinAdapter::ShowRewardVideoAd([self, yes = DoOnClickYes] {
            if (self)
                self->NotificationDialog_Success();
            else if (yes)
                yes();
        });
    }
    if (DoOnClickNo) DoOnClickNo();
    CloseIfShowing();
}

void NotificationDialog::NotificationDialog_Success() {
    // Goes by the answer stored at the last click, since the video's callback brings none of its
    // own.
    if (buttonValue) {
        if (DoOnClickYes) DoOnClickYes();
    } else if (DoOnClickNo) {
        DoOnClickNo();
    }
    CloseIfShowing();
}

void NotificationDialog::DestroyDialog() {
    if (IsDestroyed()) return;
    // The button handlers hold a bare pointer to this dialog, so they are removed before the base
    // destroys it.
    SubscribeToButtons(false);
    Dialog::DestroyDialog();
}

}  // namespace kelto
