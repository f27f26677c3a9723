/*
 * Puts packs on offer in dialogs and turns taps into events, analytics entries and steps of the
 * first-time flow; nothing here charges a player or grants a pack. A dialog's `Show` fills in its
 * texts, locations or handlers where it has some and then calls `Queue`, and its `ShowRoutine`
 * plays the entrance. Anything the player must see therefore has to be set before `Queue`. A buy
 * button works apart from the dialog it stands in: `Buy` raises `BuyItem` with the pack and a
 * location, and whoever observes that event gives the answer. Closing goes through the shared
 * `DialogManager`, whose `CloseDialog` is not told which dialog is meant.
 */
#include "economy/store/store_dialogs.h"
#include "core/game_phase.h"

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/menu_ids.h"
#include "economy/coins/coin_count_updater.h"
#include "economy/rewards/gained_content_dialogs.h"
#include "economy/tickets/ticket_count_updater.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_buttons.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(IAPSlotDirectBuy);
KELTO_COMPONENT(CloseSpecialOfferButton);
KELTO_COMPONENT(PurchasesUnavailableDialog);
KELTO_COMPONENT(TicketPackDialog);
KELTO_COMPONENT(CoinPackDialog);
KELTO_COMPONENT(EnergyPackDialog);
KELTO_COMPONENT(MaximumTicketsPurchasedDialog);
KELTO_COMPONENT(OutOfEnergyDialog);
KELTO_COMPONENT(StarterPackSpecialOfferDialog);

namespace {

// Without a localization manager the raw key and the value are joined, so 30 under
// "max_tickets_raised" reads "max_tickets_raised 30" instead of leaving the label blank.
std::string Formatted(std::string_view key, const std::string& value) {
    const LocalizationManager* texts = LocalizationManager::Instance();
    return texts ? texts->GetFormattedString(key, {value}) : std::string(key) + " " + value;
}

// `CloseDialog` takes no dialog as argument, so the comparison comes first: a late tap on a dialog
// that is no longer the active one must not close another that has taken its place.
void CloseIfActive(Dialog& dialog) {
    if (DialogManager* dialogs = DialogManager::Instance(); dialogs && dialogs->ActiveDialog() == &dialog)
        dialogs->CloseDialog();
}

}  // namespace

// Direct-buy buttons.

void IAPSlotDirectBuy::Describe(Type<IAPSlotDirectBuy>& type) {
    type.Field("Interaction", &IAPSlotDirectBuy::Interaction)
        .Field("prices", &IAPSlotDirectBuy::prices)
        .Field("SKU", &IAPSlotDirectBuy::SKU)
        .Field("location", &IAPSlotDirectBuy::location)
        .Field("TryToClosePopup", &IAPSlotDirectBuy::TryToClosePopup)
        .Field("CheckIfAvailable", &IAPSlotDirectBuy::CheckIfAvailable)
        .Field("ObjectsToEnableIfIAPUnavailable", &IAPSlotDirectBuy::ObjectsToEnableIfIAPUnavailable)
        .Field("ObjectsToDisableIfIAPUnavailable", &IAPSlotDirectBuy::ObjectsToDisableIfIAPUnavailable)
        .Operation("Buy", &IAPSlotDirectBuy::Buy);
}

// A button left at `sku_custom` gets neither a tap handler nor a price text here, and `OnEnable`
// and `Buy` skip it as well.
void IAPSlotDirectBuy::OnStart() {
    if (SKU == SKUEnum::sku_custom) return;
    // A button of its own, and its "Price" labels, unless content names others.
    if (!Interaction) Interaction = Ref<Button>(Get<Button>());
    // The search by name runs only while content lists no prices; a single listed label turns it
    // off for the whole button.
    if (prices.empty())
        for (Text* text : Owner().GetAllInChildren<Text>(true))
            if (text->Owner().Name() == "Price") prices.emplace_back(text);
    if (Interaction) Interaction->onClick.Add(*this, [this] { Buy(); });
    for (const Ref<Text>& price : prices)
        if (price) price->SetText(IAPManager::priceError);
}

// The check runs at each enabling, and only for buttons that ask for it. A missing manager counts
// as "available", so the button then stays as content set it. When the pack cannot be bought, the
// button stops taking taps and the two object lists swap what is shown.
void IAPSlotDirectBuy::OnEnable() {
    if (SKU == SKUEnum::sku_custom || !CheckIfAvailable) return;
    const IAPManager* manager = IAPManager::Instance();
    if (!manager || manager->CanPurchaseProduct(EnumName(SKU))) return;
    if (Interaction) Interaction->interactable = false;
    for (const Ref<SceneObject>& shown : ObjectsToEnableIfIAPUnavailable)
        if (shown) shown->SetActive(true);
    for (const Ref<SceneObject>& hidden : ObjectsToDisableIfIAPUnavailable)
        if (hidden) hidden->SetActive(false);
}

// The popup is closed before the event is raised. In the other order, a dialog that an observer
// opens in answer to `BuyItem` could be the active one by then and be closed in place of the
// offer.
void IAPSlotDirectBuy::Buy() {
    if (SKU == SKUEnum::sku_custom) return;
    if (TryToClosePopup)
        if (DialogManager* dialogs = DialogManager::Instance()) dialogs->CloseDialog();
    const std::string sku = EnumName(SKU);
    // The payload is an array of exactly two strings, the pack first and the location second. The
    // store's slots raise `BuyItem` in the same form, so a change of type or order has to be made
    // in both places and in the observers.
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::BuyItem, std::array<std::string, 2>{sku, location});
    TicketCountUpdater::TicketsAddedFrom({0, 0, 0});
    CoinCountUpdater::CoinsAddedFrom({0, 0, 0});
    AnalyticsManager::LogEventProduct(location, AnalyticsManager::ProductStateEnum::PurchaseStarted, sku);
}

void CloseSpecialOfferButton::Describe(Type<CloseSpecialOfferButton>& type) {
    type.Field("SKU", &CloseSpecialOfferButton::SKU)
        .Field("location", &CloseSpecialOfferButton::location)
        .Operation("OnCloseDialogButtonOnClick", &CloseSpecialOfferButton::OnCloseDialogButtonOnClick);
}

void CloseSpecialOfferButton::OnCreate() {
    if (auto* button = Get<Button>()) button->onClick.Add(*this, [this] { OnCloseDialogButtonOnClick(); });
}

// Closes whichever dialog is active, then logs the refusal under this button's own `SKU` and
// `location`. Both come from content and have to match the offer the button stands in.
void CloseSpecialOfferButton::OnCloseDialogButtonOnClick() {
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->CloseDialog();
    AnalyticsManager::LogEventProduct(location, AnalyticsManager::ProductStateEnum::PurchaseCanceled, EnumName(SKU));
}

// No purchases.

void PurchasesUnavailableDialog::Describe(Type<PurchasesUnavailableDialog>& type) {
    type.Field("_packName", &PurchasesUnavailableDialog::_packName)
        .Field("_closeButton", &PurchasesUnavailableDialog::_closeButton);
}

// Without a pack the name label is hidden. A pack without a localization key keeps the label on
// but empty, which also clears the name left by an earlier call.
void PurchasesUnavailableDialog::Show(const IAPInfo* pack) {
    if (_packName) {
        _packName->SetText(pack && !pack->LocalizationKey().empty() ? LocalizationManager::Text(pack->LocalizationKey())
                                                                    : std::string());
        _packName->Owner().SetActive(pack != nullptr);
    }
    Queue();
}

Routine PurchasesUnavailableDialog::ShowRoutine() {
    co_await AnimatedEntrance(*this, _inAnimation, Element(), {}, _closeButton, 0.1f, false);
}

// Pack lists.

template <class T>
void PackListDialog<T>::OnClickClose() {
    // Goes through the active-dialog check, so a second tap after the list has closed does nothing
    // to the dialog that follows it.
    CloseIfActive(*this);
}

// `this->` is needed for `_inAnimation` and `Element()`, because they come from a base that
// depends on `T` and the compiler does not look there for plain names. `_closeButton` is declared
// in this template itself and needs no prefix.
template <class T>
Routine PackListDialog<T>::ShowRoutine() {
    co_await AnimatedEntrance(*this, this->_inAnimation, this->Element(), {}, _closeButton, 0.08f, false);
}

// The template's members are defined in this source file and not in the header, so each list
// dialog needs its line here. A new one without it compiles where it is used but fails to link.
template class PackListDialog<TicketPackDialog>;
template class PackListDialog<CoinPackDialog>;
template class PackListDialog<EnergyPackDialog>;

void TicketPackDialog::Describe(Type<TicketPackDialog>& type) {
    type.Field("_closeButton", &TicketPackDialog::_closeButton)
        .Operation("OnClickClose", &TicketPackDialog::OnClickClose);
}

void CoinPackDialog::Describe(Type<CoinPackDialog>& type) {
    type.Field("_closeButton", &CoinPackDialog::_closeButton).Operation("OnClickClose", &CoinPackDialog::OnClickClose);
}

void EnergyPackDialog::Describe(Type<EnergyPackDialog>& type) {
    type.Field("_closeButton", &EnergyPackDialog::_closeButton)
        .Operation("OnClickClose", &EnergyPackDialog::OnClickClose);
}

// This `Show` hides the base's version without arguments, so callers have to say where the pack
// was asked for. The location is written into each buy button first, because `Buy` reads it from
// the button at the tap.
void EnergyPackDialog::Show(const std::string& location) {
    for (IAPSlotDirectBuy* buy : Owner().GetAllInChildren<IAPSlotDirectBuy>(true)) buy->location = location;
    Queue();
}

// The ticket maximum.

void MaximumTicketsPurchasedDialog::Describe(Type<MaximumTicketsPurchasedDialog>& type) {
    type.Field("_maximum", &MaximumTicketsPurchasedDialog::_maximum)
        .Field("_closeButton", &MaximumTicketsPurchasedDialog::_closeButton);
}

// The text shows `MaxTickets` as the profile holds it, so the raise has to be in the profile
// before this is called. Without a game or a profile the number shown is 0.
void MaximumTicketsPurchasedDialog::Show(int) {
    const GameManager* game = GameManager::Instance();
    const int maximum = game && game->HasProfile() ? game->PlayerData().MaxTickets : 0;
    if (_maximum) _maximum->SetText(Formatted("max_tickets_raised", std::to_string(maximum)));
    Queue();
}

Routine MaximumTicketsPurchasedDialog::ShowRoutine() {
    co_await AnimatedEntrance(*this, _inAnimation, Element(), {}, _closeButton, 0.08f, false);
}

// Out of energy.

void OutOfEnergyDialog::Describe(Type<OutOfEnergyDialog>& type) {
    type.Field("Title", &OutOfEnergyDialog::Title)
        .Field("MoreEnergySoon", &OutOfEnergyDialog::MoreEnergySoon)
        .Field("MoreEnergyNow", &OutOfEnergyDialog::MoreEnergyNow)
        .Field("_closeButton", &OutOfEnergyDialog::_closeButton);
}

// `minutes` goes into the text as given, without rounding or a lower limit. The answer buttons are
// connected before the dialog is queued, so they work from its first appearance.
void OutOfEnergyDialog::Show(int minutes) {
    if (Title) Title->SetText(LocalizationManager::Text("out_of_energy"));
    if (MoreEnergySoon) MoreEnergySoon->SetText(Formatted("more_energy_in_x", std::to_string(minutes)));
    if (MoreEnergyNow) MoreEnergyNow->SetText(LocalizationManager::Text("get_more_energy_now"));
    SubscribeToButtons(true);
    Queue();
}

// Each button is disconnected before it is connected again. Showing the same dialog twice thus
// leaves one handler per button; without the removal one tap would be answered twice.
void OutOfEnergyDialog::SubscribeToButtons(bool subscribe) {
    for (BooleanDialogButton* button : Owner().GetAllInChildren<BooleanDialogButton>(true)) {
        button->OnBooleanDialogButtonOnClick.Remove(*this);
        if (subscribe)
            button->OnBooleanDialogButtonOnClick.Add(*this, [this](bool value) { OnBooleanButtonOnClick(value); });
    }
}

// True asks for the energy pack and false only closes. The pack is shown before this dialog
// closes, and the close is skipped if this dialog is not the active one by then.
void OutOfEnergyDialog::OnBooleanButtonOnClick(bool value) {
    if (value)
        if (auto* pack = DialogManager::GetDialog<EnergyPackDialog>()) pack->Show("Tournament");
    CloseIfActive(*this);
}

// The back button counts as the answer "no", so it takes the same path as the refusing button and
// shows no pack.
void OutOfEnergyDialog::CloseDialogWithBackButton() {
    OnBooleanButtonOnClick(false);
}

// The handlers capture `this`, so they are taken off the buttons before the base tears the dialog
// down.
void OutOfEnergyDialog::DestroyDialog() {
    SubscribeToButtons(false);
    Dialog::DestroyDialog();
}

Routine OutOfEnergyDialog::ShowRoutine() {
    co_await AnimatedEntrance(*this, _inAnimation, Element(), {}, _closeButton, 0.08f, false);
}

// The starter pack.

void StarterPackSpecialOfferDialog::Describe(Type<StarterPackSpecialOfferDialog>& type) {
    type.Field("_button", &StarterPackSpecialOfferDialog::_button)
        .Field("_closeButton", &StarterPackSpecialOfferDialog::_closeButton)
        .Field("SetActiveFalse", &StarterPackSpecialOfferDialog::SetActiveFalse);
}

// The phase itself is the guard: only `SuperSoccerSeen` moves on, so a second tap, or a tap at
// another phase, neither logs nor saves. The new phase is set before `SaveGame`, which would
// otherwise store the old one.
void StarterPackSpecialOfferDialog::FirstTimeFlowStep() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile() || game->PlayerData().gamePhase != GamePhase::SuperSoccerSeen) return;
    game->PlayerData().gamePhase = GamePhase::StarterPackOffered;
    AnalyticsManager::LogFirstTimeFlow(32);
    game->SaveGame();
}

// Both handlers complete the flow's step, but only the close button asks for the store. Neither
// captures the dialog, since the step is static and works on the profile.
void StarterPackSpecialOfferDialog::Show() {
    if (_closeButton)
        _closeButton->onClick.Add(*this, [] {
            NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Navigate, Menus::IAPShop);
            FirstTimeFlowStep();
        });
    if (_button) _button->onClick.Add(*this, [] { FirstTimeFlowStep(); });
    Queue();
}

// The dialog's own object is switched on before the entrance if it is not showing. The objects in
// `SetActiveFalse` go off and are not switched on again here. The offer's button is handed to the
// entrance twice, in the list and as the button argument, while the other dialogs pass an empty
// list and their close button.
Routine StarterPackSpecialOfferDialog::ShowRoutine() {
    if (!Owner().ActiveInHierarchy()) Owner().SetActive(true);
    for (const Ref<SceneObject>& hidden : SetActiveFalse)
        if (hidden) hidden->SetActive(false);
    std::vector<Ref<SceneObject>> hidden;
    if (_button) hidden.emplace_back(&_button->Owner());
    co_await AnimatedEntrance(*this, _inAnimation, Element(), hidden, _button, 0.15f, true);
    co_await NextFrame();
}

}  // namespace kelto
