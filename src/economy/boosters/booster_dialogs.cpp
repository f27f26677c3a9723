/*
 * Turns the player's answer to a booster offer into an activation request. `Show` fills in the
 * texts and calls `Offer`, which hooks the buttons, logs the offer and queues the dialog. A yes
 * asks `OstwinAdapter` for the video, whose callback reaches `Success`; that raises
 * `BoosterTryToActivate` and closes the dialog. Both dialogs run the same template code and differ
 * in their texts, analytics source and booster kind.
 */
#include "economy/boosters/booster_dialogs.h"

#include <cmath>

#include "core/events/nb_kelto_event_manager.h"
#include "core/localization/localized_label.h"
#include "economy/boosters/ad_data.h"
#include "economy/boosters/booster_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "services/ads/ostwin_adapter.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_buttons.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(BoosterEnergyDialog);
KELTO_COMPONENT(BoosterPointsDialog);

namespace {

// Any dialog type other than the energy one maps to Points, so a third kind of dialog needs its
// own case here.
template <class Self>
constexpr Boosters KindOf() {
    return std::is_same_v<Self, BoosterEnergyDialog> ? Boosters::Energy : Boosters::Points;
}

}  // namespace

template <class Self>
void BoosterDialog<Self>::SubscribeToButtons(bool subscribe) {
    for (auto* button : this->Owner().template GetAllInChildren<BooleanDialogButton>(true)) {
        // Removing first keeps one handler per button however often the dialog is offered; a
        // second one would handle a single click twice.
        button->OnBooleanDialogButtonOnClick.Remove(*this);
        if (subscribe)
            button->OnBooleanDialogButtonOnClick.Add(*this, [this](bool value) { OnBooleanButtonOnClick(value); });
    }
}

template <class Self>
void BoosterDialog<Self>::Offer() {
    SubscribeToButtons(true);
    AnalyticsManager::LogEventAdAnalytics(AnalyticsManager::AdAnalytics::AdOffered, Self::Source);
    this->Queue();
}

template <class Self>
void BoosterDialog<Self>::OnBooleanButtonOnClick(bool value) {
    if (this->IsDestroyed()) return;
    buttonValue = value;
    if (value) {
        // The answer comes in a later frame; by then this dialog may be gone, so it holds only a checked handle.
        Ref<Self> self(static_cast<Self*>(this));
        OstwinAdapter::ShowRewardVideoAd([self] {
            // The request is raised even when the dialog is gone, so a watched video still counts.
            if (self) self->Success();
            else NBKeltoEventManager::AddKeltoEvent(NBKeltoAdEvents::BoosterTryToActivate, KindOf<Self>());
        });
        return;
    }
    AnalyticsManager::LogEventAdAnalytics(AnalyticsManager::AdAnalytics::AdDismissed, Self::Source);
    // `CloseDialog` takes no dialog, so without this check it could close another one that is now
    // in front.
    if (DialogManager* manager = DialogManager::Instance(); manager && manager->ActiveDialog() == this)
        manager->CloseDialog();
}

template <class Self>
void BoosterDialog<Self>::Success() {
    if (buttonValue) NBKeltoEventManager::AddKeltoEvent(NBKeltoAdEvents::BoosterTryToActivate, KindOf<Self>());
    else AnalyticsManager::LogEventAdAnalytics(AnalyticsManager::AdAnalytics::AdDismissed, Self::Source);
    if (this->IsDestroyed()) return;
    if (DialogManager* manager = DialogManager::Instance(); manager && manager->ActiveDialog() == this)
        manager->CloseDialog();
}

template <class Self>
void BoosterDialog<Self>::DestroyDialog() {
    if (this->IsDestroyed()) return;
    // The handlers capture this dialog, so they come off before the base class destroys it.
    SubscribeToButtons(false);
    Dialog::DestroyDialog();
}

void BoosterEnergyDialog::Describe(Type<BoosterEnergyDialog>& type) {
    type.Field("Title", &BoosterEnergyDialog::Title).Field("Description", &BoosterEnergyDialog::Description);
}

void BoosterEnergyDialog::Show(int minutes) {
    if (Description) Description->SetKey("energy_price_cutter", {std::to_string(minutes)});
    Offer();
}

void BoosterPointsDialog::Describe(Type<BoosterPointsDialog>& type) {
    type.Field("Title", &BoosterPointsDialog::Title).Field("Description", &BoosterPointsDialog::Description);
}

void BoosterPointsDialog::Show(int minutes) {
    // A multiplier of 1.25 gives 125 - 100 = 25 percent; the cast drops any fraction.
    const int percent = static_cast<int>(BoosterManager::Tuning().PointBoosterMultiplier() * 100 - 100);
    if (Title) Title->SetKey("get_x_percent_more_points", {std::to_string(percent)});
    if (Description) Description->SetKey("watch_video_get_bonus_points_for_x_minutes", {std::to_string(minutes)});
    Offer();
}

// The template's bodies live in this source file, so both instances are created here for callers
// that see only the header.
template class BoosterDialog<BoosterEnergyDialog>;
template class BoosterDialog<BoosterPointsDialog>;

}  // namespace kelto
