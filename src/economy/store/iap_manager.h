#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/events/nb_event.h"
#include "core/utilities/singleton_base.h"
#include "engine/assets/assets.h"
#include "engine/platform/clock.h"
#include "save/records/shared_records.h"

namespace kelto {

class Text;
template <class T>
class Type;

/// The packs by their SKU; a member's name is the SKU text of saves, events and look-ups.
enum class SKUEnum {
    sku_custom = -1,  // the entry's own `_sku` text
    sku_coin_pack_recruit = 0,
    sku_coin_pack_contender = 1,
    sku_coin_pack_challenger = 2,
    sku_coin_pack_talent = 3,
    sku_coin_pack_master = 4,
    sku_coin_pack_champion = 5,
    sku_coin_pack_legend = 6,
    sku_refresh_tickets = 7,
    sku_20_max_tickets = 8,
    sku_starter_pack_2 = 9,
    sku_character_zenko = 10,
    sku_skin_pack_1 = 11,
    sku_starter_pack3 = 12,
    sku_soccer_skin_pack_1 = 13,
    sku_energy_pack_1 = 14,
};

/// One content package of a pack, applied as a whole.
class IAPContent : public DataAsset {
public:
    static void Describe(Type<IAPContent>& type);

    const std::vector<CarID>& Cars() const { return _cars; }
    const std::vector<int>& Levels() const { return _levels; }
    int MaxTickets() const { return _maxTickets; }
    const std::vector<std::string>& SkinIDs() const { return _skinIDs; }
    bool RefillTickets() const { return _refillTickets; }
    int Coins() const { return _coins; }
    int Tickets() const { return _tickets; }
    int FreeSpins() const { return _freeSpins; }
    int Energy() const { return _energy; }

    std::vector<CarID> _cars;
    std::vector<int> _levels;  // arena ids
    int _maxTickets = 0;
    std::vector<std::string> _skinIDs;
    bool _refillTickets = false;
    int _coins = 0, _tickets = 0, _freeSpins = 0, _energy = 0;
};

/// One pack of the catalogue.
class IAPInfo : public DataAsset {
public:
    static void Describe(Type<IAPInfo>& type);

    const std::string& LocalizationKey() const { return _localizationKey; }
    int Id() const { return _id; }
    SKUEnum SkuEnum() const { return _skuEnum; }
    const std::string& SKU() const { return _sku; }
    /// The pack's SKU text: its member's name, or `_sku` for a custom entry.
    std::string SkuText() const;
    bool NonConsumable() const { return _nonConsumable; }
    int MinutesTheOfferLasts() const { return minutesTheOfferLasts; }
    const std::vector<CarID>& RequiredCharacters() const { return requiredCharacters; }
    const std::vector<const IAPContent*>& ContentPackage() const { return _contentPackage; }

    std::string _localizationKey;
    int _id = -1;
    SKUEnum _skuEnum = SKUEnum::sku_coin_pack_recruit;
    std::string _sku = "-";
    std::string _androidStoreId = "-", _iOSStoreId = "-";  // no logic reads them
    bool _nonConsumable = false;
    int minutesTheOfferLasts = 0;
    std::vector<CarID> requiredCharacters;
    std::vector<const IAPContent*> _contentPackage;
};

/// The store's fixed prices and free-ticket constants.
struct VelkoraStoreAssets {
    static constexpr int CHARACTER_COMMON = 2000, CHARACTER_UNCOMMON = 2000, CHARACTER_EPIC = 2000;
    static constexpr int LEVEL_COMMON = 1000, LEVEL_UNCOMMON = 1000, LEVEL_EPIC = 1000;
    static constexpr int STARTER_PACK_COIN_AMOUNT = 10000, STARTER_PACK_TICKET_AMOUNT = 30;
    static constexpr int STARTER_PACK_SMALL_COIN_AMOUNT = 5000, STARTER_PACK_SMALL_TICKET_AMOUNT = 15;
    static constexpr int BASKETBALL_PACK_CHARACTER_ID = 12;
    static constexpr int BASKETBALL_PACK_LEVEL1_ID = 126, BASKETBALL_PACK_LEVEL2_ID = 127,
                         BASKETBALL_PACK_LEVEL3_ID = 131;
    static constexpr int BASKETBALL_PACK_TICKET_AMOUNT = 10;
    static constexpr int CHARACTER_PACK_1_ID = 3, CHARACTER_PACK_2_ID = 2, CHARACTER_PACK_3_ID = 1,
                         CHARACTER_PACK_4_ID = 7;
    static constexpr int CHARACTER_ZENKO_ID = 14;
    static constexpr int MAX_UNCLAIMED_TICKETS = 3, MAX_TICKETS = 10, HOURS_BETWEEN_TICKETS = 8;

    /// Coins of each character, 1 to 14.
    static const std::map<int, int>& CHARACTERPRIZES();
    /// Coins of each arena on sale; no other is.
    static const std::map<int, int>& LEVELPRICES();
    /// No price is known: every store shows this.
    static std::string GetMarketPriceAndCurrencyForItem(const std::string& itemId);
};

/// The pack catalogue and the grants. Buying is not part of this version: a buy button raises `BuyItem`, which the
/// manager answers with the dialog that says so, charging and granting nothing. `ProvideContent` is the one road by
/// which a whole pack reaches the profile; the single-kind grants serve prizes and rewards too.
class IAPManager : public SingletonBase<IAPManager>, public INBEventObserver {
public:
    static void Describe(Type<IAPManager>& type);

    static constexpr const char* priceError = "-";
    static constexpr int LevelRefund = 200, CarRefund = 400, SkinRefund = 150;  // coins for a duplicate

    /// Its step of the start-up: the look-up table; ends after one frame.
    Routine Init();
    void Initialize();
    bool IsInitialized() const { return true; }
    const IAPInfo* GetIapInfo(SKUEnum sku) const;
    /// The first catalogue entry whose SKU text is `sku`, or none.
    const IAPInfo* Find(const std::string& sku) const;
    const std::vector<const IAPInfo*>& AllIAPInfos() const { return _allIAPInfos; }

    /// Grants one package; the refund for what was already owned when asked, else 0. Never saves.
    int GiveContent(const IAPContent& content, bool giveRefundsFromDuplicates, bool giveConsumables);
    int GiveLevels(const std::vector<int>& levels);
    int GiveCars(const std::vector<CarID>& cars);
    int GiveSkins(const std::vector<std::string>& skins);
    void GiveMaxTickets(int amount);
    void GiveCoins(int amount);
    void GiveTickets(int amount);
    void RefillTickets();
    void FreeSpins(int amount);
    void Energy(int amount);
    /// Grants the whole pack of `sku`, records it, and writes the save.
    void ProvideContent(const std::string& sku);

    bool CanPurchaseProduct(SKUEnum sku) const;
    bool CanPurchaseProduct(const std::string& sku) const;
    bool CanPurchaseProduct(const IAPInfo* info) const;
    bool CanPurchaseProductById(int id) const;
    bool CanPurchaseProduct(const IAPInfo* info, const std::string& sku) const;
    /// The first moment the pack was placed on screen, kept once.
    void SawBundle(const std::string& sku);
    /// Ticks of the offer left; the least value when the pack was never shown.
    DateTicks TimeUntilBundleExpires(const std::string& sku) const;
    void ResetIAPTime(const std::string& sku);

    /// A buy button's request: {SKU text, location}. Nothing is charged or granted.
    void OnBuyItem(const std::string& sku, const std::string& location);
    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "IAPManager"; }

private:
    void OnDestroy() override;
    DateTicks Now() const;

    std::vector<const IAPInfo*> _allIAPInfos;
    std::map<SKUEnum, const IAPInfo*> _iapInfos;
    bool _observing = false;
};

/// The countdown of one timed pack: raises `IAPTimeEnded` once, on the frame its time left falls below zero.
class TimedIAP : public Component {
public:
    static void Describe(Type<TimedIAP>& type);
    /// "Time left: 125:07", minutes not wrapped at the hour; a span below zero reads 00:00.
    static std::string Format(DateTicks remaining);

    SKUEnum SKUtoCheck = SKUEnum::sku_starter_pack3;
    std::vector<Ref<Text>> TextsToShowTimer;

private:
    void OnFrame() override;
    DateTicks lastTime = 0;
    bool _first = true;
};

}  // namespace kelto
