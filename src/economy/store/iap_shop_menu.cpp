/*
 * Runs the store's pack list, the screen around it and the pack dialog, none of which charges or
 * grants a pack. MainIAPMenu writes the promotions' start dates into the profile, and each
 * IAPButtonHandler reads them back to count down its offer. A tap goes from the entry to its
 * IAPShopMenu, which applies a shared click cooldown and then fills and queues the IAPDialog. The
 * dialog's buy button raises BuyItem with the SKU text and location, which IAPManager answers. The
 * profile is the common state: one-time steps are flags or dates in it, changed before the save
 * that keeps them.
 */
#include "economy/store/iap_shop_menu.h"

#include <array>
#include <string_view>

#include "core/data/global_constants.h"
#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/game_phase.h"
#include "core/localization/localization_manager.h"
#include "core/remote/event_dates.h"
#include "core/utilities/debug.h"
#include "economy/casino/casino_menu.h"
#include "economy/coins/coin_count_updater.h"
#include "economy/rewards/gained_content_dialogs.h"
#include "economy/store/iap_data.h"
#include "economy/store/iap_manager.h"
#include "economy/store/store_screen.h"
#include "engine/assets/asset_codecs.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/screens/menu_background.h"
#include "menus/screens/menu_handler.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "save/player_data_object.h"
#include "services/ads/ads_helper.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(IAPButtonHandler);
KELTO_COMPONENT(IAPShopMenu);
KELTO_COMPONENT(MainIAPMenu);
KELTO_COMPONENT(IapShopMenu);
KELTO_COMPONENT(IAPDialog);

namespace {

constexpr DateTicks Second = DateTime::TicksPerSecond, Minute = 60 * Second, Hour = 60 * Minute,
                    Day = DateTime::TicksPerDay;
constexpr float MiddleHalfWidth = 50;  // units either side of the list's middle that count as in it
constexpr int VideoCoins = 40;
constexpr int StorePhase = GamePhase::StoreTab;

// A start date on 1 January 2017, at any time of day, marks a promotion that has not begun.
// StartPromotions relies on this to write each date only once.
bool NotStarted(const DateTime& date) {
    const CalendarTime day = CalendarFromTicks(date.ticks);
    return day.year == 2017 && day.month == 1 && day.day == 1;
}

}  // namespace

// The entries' countdowns.

void IAPButtonHandler::Describe(Type<IAPButtonHandler>& type) {
    type.Field("flavorText", &IAPButtonHandler::flavorText)
        .Field("offerEndsInText", &IAPButtonHandler::offerEndsInText)
        .Field("isStarterPack", &IAPButtonHandler::isStarterPack)
        .Field("isBasketballPack", &IAPButtonHandler::isBasketballPack)
        .Field("isCharacterPack", &IAPButtonHandler::isCharacterPack)
        .Field("isZenko", &IAPButtonHandler::isZenko)
        .Field("pack", &IAPButtonHandler::pack)
        .Field("picture", &IAPButtonHandler::picture)
        .Operation("Open", &IAPButtonHandler::Open);
}

// Gives the span in its largest whole unit only, rounded down: 47 hours 59 minutes reads as 1 day,
// and 90 seconds as 1 minute. A span under one second, or a negative one, gives an empty string,
// which OnFrame takes as an offer that has run out.
std::string IAPButtonHandler::TimeLeftInStringFormat(DateTicks span) {
    struct Unit {
        DateTicks length;
        const char *one, *many;
    };
    // The units must run from longest to shortest, because the first one with a count above zero
    // is returned. With seconds first, two days would read as 172800 seconds.
    for (const Unit& unit : {Unit{Day, "day", "days"}, Unit{Hour, "hour", "hours"}, Unit{Minute, "minute", "minutes"},
                             Unit{Second, "second", "seconds"}}) {
        const DateTicks count = span / unit.length;
        if (count <= 0) continue;
        return std::to_string(count) + " " + LocalizationManager::Text(count == 1 ? unit.one : unit.many);
    }
    return {};
}

// The end of this entry's offer in ticks, or nothing when the entry has no countdown. The flags
// are tested in order, so the first one set decides. The starter pack lasts 48 hours from its
// start date, the other two profile-dated packs 96 hours. Those three need a loaded profile; the
// isZenko case does not, as its end comes from EventDates.
std::optional<DateTicks> IAPButtonHandler::OfferEnd() const {
    const PlayerDataObject* profile = GameManager::Profile();
    if (isStarterPack) return profile ? std::optional(profile->starterPackStartDate.ticks + 48 * Hour) : std::nullopt;
    if (isBasketballPack)
        return profile ? std::optional(profile->basketballPackStartDate.ticks + 96 * Hour) : std::nullopt;
    if (isCharacterPack)
        return profile ? std::optional(profile->characterPack1StartDate.ticks + 96 * Hour) : std::nullopt;
    if (isZenko) return EventDates::HalloweenEndsOn();
    return std::nullopt;
}

// An offer that has run out says nothing rather than "ends in" and no time.
void IAPButtonHandler::OnFrame() {
    if (!offerEndsInText) return;
    const GameManager* game = GameManager::Instance();
    const std::optional<DateTicks> end = OfferEnd();
    // An entry without an end keeps whatever text it already shows; only an offer whose time is up
    // has its text cleared below.
    if (!game || !end) return;
    const LocalizationManager* texts = LocalizationManager::Instance();
    const std::string left = TimeLeftInStringFormat(*end - game->GetServerOrDeviceTime());
    offerEndsInText->SetText(left.empty() || !texts ? left : texts->GetFormattedString("offer_ends_in", {left}));
}

// The list is looked up among the parents, so an entry placed outside an IAPShopMenu ignores the
// tap.
void IAPButtonHandler::Open() {
    if (IAPShopMenu* list = Owner().GetInParent<IAPShopMenu>()) list->OpenEntry(*this);
}

// The older shop list.

void IAPShopMenu::Describe(Type<IAPShopMenu>& type) {
    type.Field("scrollViewContent", &IAPShopMenu::scrollViewContent)
        .Field("contentRect", &IAPShopMenu::contentRect)
        .Field("descriptionText", &IAPShopMenu::descriptionText)
        .Field("_fbButton", &IAPShopMenu::_fbButton)
        .Field("adButton", &IAPShopMenu::adButton)
        .Field("normalItemWidth", &IAPShopMenu::normalItemWidth)
        .Field("starterPackWidth", &IAPShopMenu::starterPackWidth)
        .Operation("WatchAddClicked", &IAPShopMenu::WatchAddClicked)
        .Operation("LikeOnFBClicked", &IAPShopMenu::LikeOnFBClicked)
        .Operation("MakeButtonsInteractable", &IAPShopMenu::MakeButtonsInteractable);
}

// Room for two entries more than the content's own; the list opens where its content puts it.
void IAPShopMenu::OnCreate() {
    if (!contentRect) return;
    contentRect->sizeDelta.x += 2 * normalItemWidth;
    // Kept so that OnEnable can put the list back at its starting position each time the shop
    // opens, undoing any scrolling.
    _startX = contentRect->anchoredPosition.x;
}

void IAPShopMenu::OnEnable() {
    if (descriptionText) descriptionText->SetText("");
    AnalyticsController::Event("Enter IAP Shop", {"Menu"});
    if (PlayerDataObject* profile = GameManager::Profile()) {
        profile->useSmallStarterPack = 0;
        GameManager::Instance()->SaveGame();
        // A like already thanked for is not offered again, also after a restart.
        if (profile->fbLikeRewardReclaimed && _fbButton && _fbButton->ActiveSelf()) {
            // Testing that the button is still active keeps the width right over repeated
            // openings: once it is hidden, here or in LikeOnFBClicked, its room has already been
            // taken off and must not be taken off again.
            _fbButton->SetActive(false);
            if (contentRect) contentRect->sizeDelta.x -= normalItemWidth;
        }
    }
    if (contentRect) contentRect->anchoredPosition.x = _startX;
    menuEntered = true;
}

void IAPShopMenu::OnDisable() {
    if (!scrollViewContent) return;
    // The loop walks a copy of the child list, so destroying an entry cannot disturb the
    // iteration.
    const std::vector<SceneObject*> entries = scrollViewContent->Children();
    for (SceneObject* entry : entries) SceneObject::Destroy(*entry);
}

// The entry in the middle of the shop lends the description its text; the others show their own colours.
void IAPShopMenu::OnFrame() {
    if (!contentRect) return;
    const float middle = Owner().Position().x;
    for (SceneObject* entry : contentRect->Owner().Children()) {
        // Not laid out yet, an entry stands nowhere in particular.
        if (const auto* rect = entry->Get<RectTransform>(); rect && !rect->LaidOut()) continue;
        // The distance is measured from this menu's own position, and both limits are exclusive.
        // With the menu at x 500, an entry at 540 is 40 away and sets the description, while one
        // at 550 is exactly 50 away and is turned white instead.
        const float x = entry->Position().x - middle;
        if (x > -MiddleHalfWidth && x < MiddleHalfWidth) {
            if (const auto* handler = entry->Get<IAPButtonHandler>(); handler && descriptionText)
                descriptionText->SetText(handler->flavorText.empty() ? std::string()
                                                                     : LocalizationManager::Text(handler->flavorText));
        } else if (auto* image = entry->Get<UiImage>()) {
            image->color = colors::White;
        }
    }
}

void IAPShopMenu::WatchAddClicked() {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return;
    ads->ShowRewardedAd("coins", AdRewardType::Coins, "IAP Menu", VideoCoins);
    if (adButton) {
        // Set from the ad state straight after the request, so the button stays usable only if an
        // ad is ready at that moment.
        adButton->interactable = ads->IsAdReady();
        CoinCountUpdater::CoinsAddedFrom(adButton->Owner().Position());
    }
}

void IAPShopMenu::LikeOnFBClicked() {
    PlayerDataObject* profile = GameManager::Profile();
    if (!profile || profile->fbLikeRewardReclaimed) return;
    // Set before the coins are added, because the payment's save is the one that must carry the
    // flag. The other way round, the coins could be stored without it and the reward claimed again
    // after a restart.
    profile->fbLikeRewardReclaimed = true;
    // Paid, reported as income and saved in one step.
    ResourceManager::AddCoins(GlobalConstants::FBLikeRewardAmount, "FB like reward");
    AnalyticsController::Event("Like On Facebook Clicked", {"Social"});
    if (_fbButton) _fbButton->SetActive(false);
    if (contentRect) contentRect->sizeDelta.x -= normalItemWidth;
    Debug::Log("Facebook like complete.");
}

// Answers whether a click may go ahead, and starts the cooldown if so. The cooldown is shared by
// the whole list, so a quick tap on a second entry is refused too.
bool IAPShopMenu::OnButtonClick(int entry) {
    const float now = static_cast<float>(Time::Now());
    // The first click always passes, since there is no earlier click time to compare with. A gap
    // of exactly ButtonCooldown is still refused, and a refused click does not restart the wait.
    if (_clickTaken && now - _lastButtonClickTime <= ButtonCooldown) return false;
    _clickTaken = true;
    _lastButtonClickTime = now;
    Debug::Log("Clicked " + std::to_string(entry));
    return true;
}

void IAPShopMenu::MakeButtonsInteractable(bool interactable) {
    for (Button* button : Owner().GetAllInChildren<Button>(true)) button->interactable = interactable;
}

void IAPShopMenu::OpenEntry(const IAPButtonHandler& entry) {
    const SceneObject* parent = entry.Owner().Parent();
    // The entry's place among its siblings, counted from zero; it serves only the log line in
    // OnButtonClick.
    int index = 0;
    if (parent)
        for (const SceneObject* child : parent->Children()) {
            if (child == &entry.Owner()) break;
            ++index;
        }
    // The cooldown check comes first, so a tap on an entry without a pack opens nothing but still
    // uses up the click.
    if (!OnButtonClick(index) || !entry.pack) return;
    if (auto* dialog = DialogManager::GetDialog<IAPDialog>())
        dialog->Show(*entry.pack, entry.picture ? entry.picture->sprite : std::string());
}

// The older store screen.

void MainIAPMenu::Describe(Type<MainIAPMenu>& type) {
    type.Field("CoinMeter", &MainIAPMenu::CoinMeter)
        .Field("Drone1", &MainIAPMenu::Drone1)
        .Field("Drone2", &MainIAPMenu::Drone2)
        .Field("AnimateFromTop", &MainIAPMenu::AnimateFromTop);
}

// Starts each promotion that has not begun and records its guide item. A date already written is
// left alone, so coming back to the store never extends an offer.
void MainIAPMenu::StartPromotions() {
    GameManager* game = GameManager::Instance();
    PlayerDataObject* profile = GameManager::Profile();
    if (!game || !profile) return;
    // The pairs hold pointers into the profile, so assigning through them changes the saved dates
    // themselves.
    const std::array<std::pair<DateTime*, const char*>, 3> promotions{
        std::pair{&profile->starterPackStartDate, "starter_pack_promo"},
        {&profile->basketballPackStartDate, "basketball_pack_promo"},
        {&profile->characterPack1StartDate, "character_pack1_promo"}};
    for (const auto& [date, guide] : promotions) {
        if (!NotStarted(*date)) continue;
        // The device's own clock, as the promotion's start always was.
        *date = DateTime{Clock::LocalNow(), DateTime::Kind::Local};
        // The list may be absent from the profile and has to be created before the first item is
        // added.
        if (!profile->seenGuideItems) profile->seenGuideItems.emplace();
        profile->seenGuideItems->Add(guide);
        game->SaveGame();
    }
}

void MainIAPMenu::OnCreate() {
    MenuScreenBase::OnCreate();
    if (!AnimateFromTop)
        if (SceneObject* child = Owner().Find("AnimateFromTop")) AnimateFromTop = Ref<SceneObject>(child);
    // The offers therefore start running when this screen is created, not when the player first
    // enters it.
    StartPromotions();
}

void MainIAPMenu::WillEnterMenu() {
    GameManager* game = GameManager::Instance();
    if (game)
        if (MenuBackgroundScript* background = MenuBackgroundScript::Instance())
            background->SetBackground(game->lastActiveKelto, game->lastActiveEvent);
    MenuScreenBase::WillEnterMenu();
    AnalyticsController::Event("Mode Selection Entered", {"Menu"});
    // The drones' buttons, stopped as the screen last went, react again.
    if (Drone1)
        if (auto* shop = Drone1->GetInChildren<IAPShopMenu>(true)) shop->MakeButtonsInteractable(true);
    if (Drone2)
        if (auto* casino = Drone2->GetInChildren<CasinoMenu>(true)) casino->MakeButtonsInteractable(true);
    // The exact match makes this a single step: once the phase has moved on, later visits skip it.
    // The phase is advanced before the highlight is reset and the game saved.
    if (game && game->HasProfile() && game->PlayerData().gamePhase == StorePhase) {
        game->PlayerData().gamePhase = StorePhase + 1;
        AnalyticsManager::LogFirstTimeFlow(StorePhase + 1);
        if (FirstTimeFlowHighlighter* arrows = FirstTimeFlowHighlighter::Instance()) arrows->ResetHighlight();
        game->SaveGame();
    }
}

void MainIAPMenu::DidEnterMenu() {
    MenuScreenBase::DidEnterMenu();
    if (MenuHandler* handler = MenuHandlerScript())
        if (SceneObject* sidebar = handler->SidebarObject(); sidebar && !sidebar->ActiveSelf())
            sidebar->SetActive(true);
    GameManager* game = GameManager::Instance();
    // The flag is cleared and saved below, so the first-visit event is logged once per profile.
    if (!game || !game->HasProfile() || !game->PlayerData().firstTimeInStore) return;
    game->PlayerData().firstTimeInStore = false;
    AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::FirstTimeInStore);
    game->SaveGame();
}

// The drones' buttons stop reacting while the screen goes, and a panel left open closes.
void MainIAPMenu::WillExitMenu() {
    MenuScreenBase::WillExitMenu();
    for (IapShopMenu* panel : Owner().GetAllInChildren<IapShopMenu>())
        if (panel->Owner().ActiveInHierarchy()) panel->DisableMenu();
    if (Drone2)
        if (auto* casino = Drone2->GetInChildren<CasinoMenu>(true)) casino->MakeButtonsInteractable(false);
    if (Drone1)
        if (auto* shop = Drone1->GetInChildren<IAPShopMenu>(true)) shop->MakeButtonsInteractable(false);
}

void MainIAPMenu::OnDisable() {
    MenuScreenBase::OnDisable();
    if (GameManager* game = GameManager::Instance()) game->activeCoinMeter = Ref<SceneObject>();
}

// A different type from IAPShopMenu, the name differing only in letter case. This one is the panel
// that MainIAPMenu::WillExitMenu closes.
void IapShopMenu::Describe(Type<IapShopMenu>&) {}

void IAPDialog::Describe(Type<IAPDialog>& type) {
    type.Field("_packName", &IAPDialog::_packName)
        .Field("_picture", &IAPDialog::_picture)
        .Field("_contents", &IAPDialog::_contents)
        .Field("_buyButton", &IAPDialog::_buyButton)
        .Field("_closeButton", &IAPDialog::_closeButton)
        .Field("location", &IAPDialog::location)
        .Operation("OnClickBuy", &IAPDialog::OnClickBuy);
}

void IAPDialog::OnCreate() {
    // Bound once at creation rather than in Show, since binding on each showing would raise
    // BuyItem several times for one click.
    if (_buyButton) _buyButton->onClick.Add(*this, [this] { OnClickBuy(); });
}

// Fills the dialog from the pack and only then queues it. The SKU text is kept for OnClickBuy,
// which runs later without the pack at hand.
void IAPDialog::Show(const IAPInfo& pack, const std::string& picture) {
    _sku = pack.SkuText();
    if (_packName) _packName->SetText(LocalizationManager::Text(pack.LocalizationKey()));
    // An entry without a picture passes an empty string, and the dialog then keeps the sprite it
    // already has.
    if (_picture && !picture.empty()) _picture->sprite = picture;
    if (_contents) _contents->Show(&pack);
    // Price labels are recognised by their object's name, so a renamed label would no longer be
    // filled. Each one shows the dash of priceError, as no price is known.
    if (_buyButton)
        for (Text* price : _buyButton->Owner().GetAllInChildren<Text>(true))
            if (price->Owner().Name() == "Price") price->SetText(IAPManager::priceError);
    Queue();
}

// As every buy button: the dialog goes, and the pack is asked for where the player stood.
void IAPDialog::OnClickBuy() {
    // Empty until Show has run, so a click before then asks for nothing.
    if (_sku.empty()) return;
    // Closes only when this dialog is the active one, so that another dialog is not dismissed in
    // its place. It happens before the event, which IAPManager answers with a dialog of its own.
    if (DialogManager* dialogs = DialogManager::Instance(); dialogs && dialogs->ActiveDialog() == this)
        dialogs->CloseDialog();
    // The order matters: IAPManager expects the SKU text first and the location second.
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::BuyItem, std::array<std::string, 2>{_sku, location});
    // Records the request, not a sale; the event is logged although nothing is charged.
    AnalyticsManager::LogEventProduct(location, AnalyticsManager::ProductStateEnum::PurchaseStarted, _sku);
}

// The routine ends only when the entrance animation has finished.
Routine IAPDialog::ShowRoutine() {
    co_await AnimatedEntrance(*this, _inAnimation, Element(), {}, _closeButton, 0.08f, false);
}

}  // namespace kelto
