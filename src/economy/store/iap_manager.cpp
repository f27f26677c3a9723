#include "economy/store/iap_manager.h"

#include <fmt/format.h>
#include <array>
#include <limits>
#include <set>

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/localization/localization_manager.h"
#include "economy/coins/coin_count_updater.h"
#include "economy/store/store_dialogs.h"
#include "economy/tickets/ticket_count_updater.h"
#include "engine/assets/asset_codecs.h"
#include "engine/base/log.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_ENUM(SKUEnum, sku_custom, sku_coin_pack_recruit, sku_coin_pack_contender, sku_coin_pack_challenger,
           sku_coin_pack_talent, sku_coin_pack_master, sku_coin_pack_champion, sku_coin_pack_legend,
           sku_refresh_tickets, sku_20_max_tickets, sku_starter_pack_2, sku_character_zenko, sku_skin_pack_1,
           sku_starter_pack3, sku_soccer_skin_pack_1, sku_energy_pack_1);
KELTO_DATA(IAPContent);
KELTO_DATA(IAPInfo);
KELTO_COMPONENT(IAPManager);
KELTO_COMPONENT(TimedIAP);

namespace {

constexpr std::array<const char*, 3> GroupNames{"Helmet", "Car", "Effects"};

bool OwnsWholeSkinSet(const PlayerDataObject& p, const std::string& set) {
    if (!p.UnlockedParts) return false;
    for (const char* group : GroupNames)
        if (!p.UnlockedParts->Contains(set + group)) return false;
    return true;
}

bool Owns(const std::optional<SerializableSet<int32_t>>& set, int id) {
    return set && set->Contains(id);
}

}  // namespace

void IAPContent::Describe(Type<IAPContent>& type) {
    type.Field("_cars", &IAPContent::_cars)
        .Field("_levels", &IAPContent::_levels)
        .Field("_maxTickets", &IAPContent::_maxTickets)
        .Field("_skinIDs", &IAPContent::_skinIDs)
        .Field("_refillTickets", &IAPContent::_refillTickets)
        .Field("_coins", &IAPContent::_coins)
        .Field("_tickets", &IAPContent::_tickets)
        .Field("_freeSpins", &IAPContent::_freeSpins)
        .Field("_energy", &IAPContent::_energy);
}

void IAPInfo::Describe(Type<IAPInfo>& type) {
    type.Field("_localizationKey", &IAPInfo::_localizationKey)
        .Field("_id", &IAPInfo::_id)
        .Field("_skuEnum", &IAPInfo::_skuEnum)
        .Field("_sku", &IAPInfo::_sku)
        .Field("_androidStoreId", &IAPInfo::_androidStoreId)
        .Field("_iOSStoreId", &IAPInfo::_iOSStoreId)
        .Field("_nonConsumable", &IAPInfo::_nonConsumable)
        .Field("minutesTheOfferLasts", &IAPInfo::minutesTheOfferLasts)
        .Field("requiredCharacters", &IAPInfo::requiredCharacters)
        .Field("_contentPackage", &IAPInfo::_contentPackage);
}

std::string IAPInfo::SkuText() const {
    return _skuEnum == SKUEnum::sku_custom ? _sku : EnumName(_skuEnum);
}

const std::map<int, int>& VelkoraStoreAssets::CHARACTERPRIZES() {
    static const std::map<int, int> prices = [] {
        std::map<int, int> table;
        for (int car = 1; car <= 14; ++car) table[car] = CHARACTER_COMMON;
        return table;
    }();
    return prices;
}

const std::map<int, int>& VelkoraStoreAssets::LEVELPRICES() {
    static const std::map<int, int> prices = [] {
        std::map<int, int> table;
        for (int level :
             {51, 52, 95, 98, 101, 103, 104, 105, 106, 107, 108, 110, 112, 113, 114, 115, 116, 117, 118, 119, 121})
            table[level] = LEVEL_COMMON;
        for (int level = 123; level <= 142; ++level) table[level] = LEVEL_COMMON;
        return table;
    }();
    return prices;
}

std::string VelkoraStoreAssets::GetMarketPriceAndCurrencyForItem(const std::string&) {
    return IAPManager::priceError;
}

// The manager.

void IAPManager::Describe(Type<IAPManager>& type) {
    type.Field("AllIAPInfos", &IAPManager::_allIAPInfos).Operation("ProvideContent", &IAPManager::ProvideContent);
}

void IAPManager::OnDestroy() {
    if (!_observing) return;
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoEvents::BuyItem);
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoEvents::Show_Special_Offer_Dialog);
    _observing = false;
}

Routine IAPManager::Init() {
    Initialize();
    if (!_observing) {
        NBKeltoEventManager::AddObserver(*this, NBKeltoEvents::BuyItem);
        NBKeltoEventManager::AddObserver(*this, NBKeltoEvents::Show_Special_Offer_Dialog);
        _observing = true;
    }
    co_await NextFrame();
}

void IAPManager::Initialize() {
    _iapInfos.clear();
    for (const IAPInfo* info : _allIAPInfos)
        if (info && info->SkuEnum() != SKUEnum::sku_custom) _iapInfos.emplace(info->SkuEnum(), info);
}

const IAPInfo* IAPManager::GetIapInfo(SKUEnum sku) const {
    if (sku == SKUEnum::sku_custom) {
        Log::Error("can't return iap info for sku sku_custom");
        return nullptr;
    }
    auto found = _iapInfos.find(sku);
    return found != _iapInfos.end() ? found->second : nullptr;
}

const IAPInfo* IAPManager::Find(const std::string& sku) const {
    for (const IAPInfo* info : _allIAPInfos)
        if (info && info->SkuText() == sku) return info;
    return nullptr;
}

DateTicks IAPManager::Now() const {
    const GameManager* game = GameManager::Instance();
    return game ? game->GetServerOrDeviceTime() : Clock::LocalNow();
}

// Grants.

int IAPManager::GiveContent(const IAPContent& content, bool giveRefundsFromDuplicates, bool giveConsumables) {
    int refund = 0;
    if (!content.Levels().empty()) refund += GiveLevels(content.Levels());
    if (!content.Cars().empty()) refund += GiveCars(content.Cars());
    if (content.MaxTickets() > 0) GiveMaxTickets(content.MaxTickets());
    refund += GiveSkins(content.SkinIDs());
    if (giveConsumables) {
        if (content.Coins() > 0) GiveCoins(content.Coins());
        if (content.Tickets() > 0) GiveTickets(content.Tickets());
        if (content.RefillTickets()) RefillTickets();
        if (content.FreeSpins() > 0) FreeSpins(content.FreeSpins());
        if (content.Energy() > 0) Energy(content.Energy());
    }
    return giveRefundsFromDuplicates ? refund : 0;
}

int IAPManager::GiveLevels(const std::vector<int>& levels) {
    PlayerDataObject* p = GameManager::Profile();
    if (!p) return 0;
    if (!p->openLevelIds) p->openLevelIds.emplace();
    int refund = 0;
    bool unlocked = false;
    for (int level : levels) {
        if (p->openLevelIds->Contains(level)) {
            refund += LevelRefund;
            continue;
        }
        p->openLevelIds->Add(level);
        NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Level_Gained, level);
        unlocked = true;
    }
    if (unlocked) NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Level_Unlocked_Directly);
    return refund;
}

int IAPManager::GiveCars(const std::vector<CarID>& cars) {
    PlayerDataObject* p = GameManager::Profile();
    if (!p) return 0;
    if (!p->openCarIds) p->openCarIds.emplace();
    int refund = 0;
    bool unlocked = false;
    for (CarID car : cars) {
        const int id = static_cast<int>(car);
        if (p->openCarIds->Contains(id)) {
            refund += CarRefund;
            continue;
        }
        p->openCarIds->Add(id);
        NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Car_Gained, id);
        unlocked = true;
    }
    if (unlocked) NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Car_Unlocked_Directly);
    return refund;
}

int IAPManager::GiveSkins(const std::vector<std::string>& skins) {
    PlayerDataObject* p = GameManager::Profile();
    if (!p) return 0;
    if (!p->UnlockedParts) p->UnlockedParts.emplace();
    int refund = 0;
    for (const std::string& set : skins) {
        if (set.empty()) Log::Error("Skin Content was NUll!!! - ");
        bool allThere = true;
        for (const char* group : GroupNames)
            if (p->UnlockedParts->Add(set + group)) allThere = false;
        if (allThere) {
            refund += SkinRefund;
            continue;
        }
        for (int car = 1; car <= 14; ++car) {
            if (set.find(EnumName(static_cast<CarID>(car))) == std::string::npos) continue;
            NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Car_Outfit_Gained,
                                               std::array<std::string, 2>{std::to_string(car), set});
            break;
        }
    }
    return refund;
}

void IAPManager::GiveMaxTickets(int amount) {
    PlayerDataObject* p = GameManager::Profile();
    if (!p || p->MaxTickets > VelkoraStoreAssets::MAX_TICKETS) return;
    p->MaxTickets += amount;
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::MaxTickets_Gained, amount);
}

void IAPManager::GiveCoins(int amount) {
    if (!GameManager::Profile()) return;
    ResourceManager::AddCoins(amount, "IAP");
    CoinCountUpdater::CoinsAddedFrom({0, 0, 0});
}

void IAPManager::GiveTickets(int amount) {
    ResourceManager::AddTickets(amount, "IAP");
}

void IAPManager::RefillTickets() {
    PlayerDataObject* p = GameManager::Profile();
    if (p && p->tickets < p->MaxTickets) ResourceManager::AddTickets(p->MaxTickets - p->tickets, "IAP");
}

void IAPManager::FreeSpins(int amount) {
    PlayerDataObject* p = GameManager::Profile();
    if (!p) return;
    p->freeSpins += amount;
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::FreeSpinsUpdated, amount);
}

void IAPManager::Energy(int amount) {
    if (ResourceManager* resources = ResourceManager::Instance()) resources->GiveRawEnergy(amount, "IAP");
    NBKeltoEventManager::AddKeltoEvent(NBKeltoResourceEvents::EnergyUpdated, amount);
}

void IAPManager::ProvideContent(const std::string& sku) {
    const IAPInfo* info = Find(sku);
    PlayerDataObject* p = GameManager::Profile();
    if (!info) {
        Log::Error("NO IAP WITH SKU " + sku + " FOUND!");
        return;
    }
    if (!p) return;
    ArrayOf<Box<SKUDataObject>> products = p->PurchasedProducts.value_or(ArrayOf<Box<SKUDataObject>>{});
    bool wasOwned = false, found = false;
    for (Box<SKUDataObject>& record : products) {
        if (!record || record->_SKU != sku) continue;
        found = true;
        wasOwned = record->_Amount > 0;
        if (!info->NonConsumable()) record->_Amount += 1;
        break;
    }
    if (!found) {
        SKUDataObject record;
        record._SKU = sku;
        record._Amount = 1;
        products.emplace_back(std::move(record));
    }
    p->PurchasedProducts = std::move(products);
    if (info->NonConsumable()) {
        if (wasOwned) return;
        for (const IAPContent* content : info->ContentPackage())
            if (content) GiveContent(*content, true, false);
    } else {
        for (const IAPContent* content : info->ContentPackage())
            if (content) GiveContent(*content, false, true);
    }
    if (GameManager* game = GameManager::Instance()) game->SaveGameNow();
}

// Availability.

bool IAPManager::CanPurchaseProduct(SKUEnum sku) const {
    if (sku == SKUEnum::sku_custom) {
        Log::Info("Calling buy item with custom sku without actual sku!");
        return false;
    }
    return CanPurchaseProduct(EnumName(sku));
}

bool IAPManager::CanPurchaseProduct(const std::string& sku) const {
    const IAPInfo* info = Find(sku);
    return info && CanPurchaseProduct(info, sku);
}

bool IAPManager::CanPurchaseProduct(const IAPInfo* info) const {
    return info && CanPurchaseProduct(info, info->SkuText());
}

bool IAPManager::CanPurchaseProductById(int id) const {
    for (const IAPInfo* info : _allIAPInfos)
        if (info && info->Id() == id) return CanPurchaseProduct(info);
    return false;
}

bool IAPManager::CanPurchaseProduct(const IAPInfo* info, const std::string& sku) const {
    if (!info) return false;
    const PlayerDataObject* p = GameManager::Profile();
    if (!p) return false;
    if (!info->NonConsumable()) {
        if (sku == "sku_refresh_tickets") return p->tickets < p->MaxTickets;
        return true;
    }
    if (p->PurchasedProducts)
        for (const Box<SKUDataObject>& record : *p->PurchasedProducts)
            if (record && record->_SKU == sku && record->_Amount > 0) return false;
    if (info->MinutesTheOfferLasts() > 0 && p->TimedBundleSeen)
        if (const DateTime* seen = p->TimedBundleSeen->Find(sku))
            if (Now() > seen->ticks + static_cast<DateTicks>(info->MinutesTheOfferLasts()) * 60 * TicksPerSecond)
                return false;
    for (CarID car : info->RequiredCharacters())
        if (!Owns(p->openCarIds, static_cast<int>(car))) return false;
    for (const IAPContent* content : info->ContentPackage()) {
        if (!content) continue;
        for (CarID car : content->Cars())
            if (Owns(p->openCarIds, static_cast<int>(car))) return false;
        for (int level : content->Levels())
            if (Owns(p->openLevelIds, level)) return false;
        for (const std::string& set : content->SkinIDs())
            if (OwnsWholeSkinSet(*p, set)) return false;
        if (content->MaxTickets() > 0 && p->MaxTickets > VelkoraStoreAssets::MAX_TICKETS) return false;
    }
    return true;
}

void IAPManager::SawBundle(const std::string& sku) {
    PlayerDataObject* p = GameManager::Profile();
    if (!p) return;
    if (!p->TimedBundleSeen) p->TimedBundleSeen.emplace();
    if (p->TimedBundleSeen->ContainsKey(sku)) return;
    DateTime seen;
    seen.ticks = Now();
    p->TimedBundleSeen->Add(sku, seen);
}

DateTicks IAPManager::TimeUntilBundleExpires(const std::string& sku) const {
    const PlayerDataObject* p = GameManager::Profile();
    const DateTime* seen = p && p->TimedBundleSeen ? p->TimedBundleSeen->Find(sku) : nullptr;
    if (!seen) return std::numeric_limits<DateTicks>::min();
    const IAPInfo* info = Find(sku);
    const int minutes = info ? info->MinutesTheOfferLasts() : 0;
    return seen->ticks + static_cast<DateTicks>(minutes) * 60 * TicksPerSecond - Now();
}

void IAPManager::ResetIAPTime(const std::string& sku) {
    PlayerDataObject* p = GameManager::Profile();
    if (p && p->TimedBundleSeen) p->TimedBundleSeen->Remove(sku);
}

// Buying.

void IAPManager::EventHappened(const NBEvent& event) {
    if (event.EventName == EnumName(NBKeltoEvents::Show_Special_Offer_Dialog)) {
        if (auto* dialog = DialogManager::GetDialog<StarterPackSpecialOfferDialog>()) dialog->Show();
        return;
    }
    if (event.EventName != EnumName(NBKeltoEvents::BuyItem)) return;
    if (const auto* request = std::any_cast<std::array<std::string, 2>>(&event.EventObject)) {
        OnBuyItem((*request)[0], (*request)[1]);
    } else if (const auto* sku = std::any_cast<std::string>(&event.EventObject)) {
        OnBuyItem(*sku, {});
    } else {
        Log::Error("BuyItem carries no SKU");
    }
}

void IAPManager::OnBuyItem(const std::string& sku, const std::string& location) {
    Log::Info(fmt::format("Purchase of {} at {} asked for: purchases are not available", sku, location));
    AnalyticsManager::LogEventProduct(location, AnalyticsManager::ProductStateEnum::PurchaseFail, sku);
    if (auto* dialog = DialogManager::GetDialog<PurchasesUnavailableDialog>()) dialog->Show(Find(sku));
}

// The countdown.

void TimedIAP::Describe(Type<TimedIAP>& type) {
    type.Field("SKUtoCheck", &TimedIAP::SKUtoCheck).Field("TextsToShowTimer", &TimedIAP::TextsToShowTimer);
}

std::string TimedIAP::Format(DateTicks remaining) {
    const LocalizationManager* texts = LocalizationManager::Instance();
    const std::string label = texts ? texts->GetString("time_left") : std::string("time_left");
    int64_t minutes = 0, seconds = 0;
    if (remaining > 0) {
        const int64_t total = remaining / TicksPerSecond;
        minutes = total / 60;
        seconds = total % 60;
    }
    return fmt::format("{}: {:02}:{:02}", label, minutes, seconds);
}

void TimedIAP::OnFrame() {
    const IAPManager* manager = IAPManager::Instance();
    if (!manager) return;
    const std::string sku = EnumName(SKUtoCheck);
    const DateTicks remaining = manager->TimeUntilBundleExpires(sku);
    // Once, on the frame the time left falls below zero, also from exactly zero.
    if (!_first && lastTime >= 0 && remaining < 0) NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::IAPTimeEnded, sku);
    _first = false;
    lastTime = remaining;
    const std::string shown = Format(remaining);
    for (const Ref<Text>& text : TextsToShowTimer)
        if (text) text->SetText(shown);
}

}  // namespace kelto
