#pragma once
#include <functional>
#include <string>

#include "ui/dialogs/dialog.h"

namespace kelto {

/// Asks the player, once in a while and at a low-energy moment, to allow notifications, and keeps one numbered
/// booking per kind of notification in the profile. This platform hands nothing to the system: a booking is its id
/// and a line of the log.
namespace NotificationHandler {

enum class KeltoNotifications {
    max_id = 0,  // the running counter of ids
    tickets = 1,
    two_day_notice = 2,
    week_notice = 3,
    debug = 4,
    energy = 5,
    one_day_notice = 6,
    thirty_day_notice = 7
};

/// The question, unless the first-time flow is under way, notifications are off, the player said yes, or (in
/// release builds) it is within five days of the last no.
void AskNotifications();
/// Renews every booking, when the player allows notifications.
void SetAllNotifications();
bool CanShowNotifications();
void SetSpecificNotification(KeltoNotifications kind);
void SetNotification(int minutes, KeltoNotifications kind, const std::string& text);
void SetWeekNotification();
void SetDebugNotification();
void SetEnergyNotification();
void SetMonthNotification();
void SetOneDayNotification();
void SetTwoDayNotification();
void UpdateSpecificNotification(KeltoNotifications kind);

}  // namespace NotificationHandler

/// The yes/no question of notifications. Yes goes by a rewarded video: the player counts as declining until the
/// video is reported watched, then as accepting. No, and the back key, decline.
class Text;

class NotificationDialog : public DialogOf<NotificationDialog> {
public:
    using Action = std::function<void()>;
    static void Describe(Type<NotificationDialog>& type);

    void Show(const std::string& message, Action yes, Action no);
    void OnBooleanButtonOnClick(bool value);
    /// The video was watched: yes or no as answered; then this dialog closes, if it still shows.
    void NotificationDialog_Success();
    void DestroyDialog() override;
    void CloseDialogWithBackButton() override { OnBooleanButtonOnClick(false); }
    bool ButtonValue() const { return buttonValue; }

private:
    void SubscribeToButtons(bool subscribe);
    void CloseIfShowing();

    Action DoOnClickYes, DoOnClickNo;
    bool buttonValue = false;
    Ref<Text> Message;
};

}  // namespace kelto
