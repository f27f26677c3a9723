/*
 * Tests the purchase side of the store on a booted menu: what a pack grants and refunds, how a
 * purchase is recorded, when a pack is on offer, when a timed offer ends, and how the shop lays
 * out packs and replaces them. The store tests write straight into the profile's PlayerDataObject
 * and then ask IAPManager, so the profile is the state shared by the setup, the code under test
 * and the checks. Events are gathered by Heard, which has to be built before the call that raises
 * them. CalculateSize, Format and Shares are static and need no profile.
 */
#include "economy/store/iap_manager.h"

#include <gtest/gtest.h>

#include <any>
#include <array>

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "economy/store/store_dialogs.h"
#include "economy/store/store_screen.h"
#include "economy/tickets/ticket_count_updater.h"
#include "engine/scene/enum_names.h"
#include "engine/platform/clock.h"
#include "engine/scene/world.h"
#include "save/date_time.h"
#include "menus/menu_boot.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

/// Counts the events of one name while it lives.
struct Heard {
    // In order of arrival. The payload type differs between events, so a test has to any_cast to
    // exactly the type that was raised: int, std::string or an array of two strings.
    std::vector<std::any> payloads;
    std::shared_ptr<GenericObserver> observer;
    // A template because the events under test come from two enums, NBKeltoEvents and
    // NBKeltoResourceEvents.
    template <class E>
    explicit Heard(E member) {
        // The callback captures this, so a Heard has to stay where it was built: in a copy or a
        // moved one, payloads would go on arriving in the first object's vector.
        observer = NBKeltoEventManager::AddObserver([] { return std::string("Heard"); },
                                                    [this](const NBEvent& e) { payloads.push_back(e.EventObject); },
                                                    member);
    }
    size_t Count() const { return payloads.size(); }
};

// Sets only characters and arenas and leaves the other parts of the content at their defaults, so
// a refund total in the test comes from these two lists alone.
std::unique_ptr<IAPContent> Package(std::vector<CarID> cars, std::vector<int> levels) {
    auto content = std::make_unique<IAPContent>();
    content->_cars = std::move(cars);
    content->_levels = std::move(levels);
    return content;
}

// The total is made of one owned arena (200) and two characters (400 each): monster, owned from
// the start, and the second zenko, which the first one in the same list has just made an owned
// character.
TEST(IAPManager, GrantsUnlockWhatIsNewAndRefundWhatIsOwnedAndRaiseOneEventEach) {
    MenuBoot boot;
    IAPManager& iap = *IAPManager::Instance();
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    // These ids go into the lists directly and not through a grant, and before the observers
    // exist, so the counts below start from zero. Id 3 is monster.
    p.openLevelIds->Add(127);
    p.openCarIds->Add(3);
    Heard levels(NBKeltoEvents::Level_Gained), levelsDirect(NBKeltoEvents::Level_Unlocked_Directly);
    Heard cars(NBKeltoEvents::Car_Gained), outfits(NBKeltoEvents::Car_Outfit_Gained);

    // Arenas 126 and 127 (owned), a twice-listed new character and an owned one.
    EXPECT_EQ(iap.GiveContent(*Package({CarID::zenko, CarID::zenko, CarID::monster}, {126, 127}), true, false),
              200 + 400 + 400);
    // New things go into the lists that the profile keeps of open arenas and characters; 14 is the
    // id of zenko.
    EXPECT_TRUE(p.openLevelIds->Contains(126));
    EXPECT_TRUE(p.openCarIds->Contains(14));
    // The owned arena 127 is refunded in silence, so the one event carries 126.
    EXPECT_EQ(levels.Count(), 1u);
    EXPECT_EQ(std::any_cast<int>(levels.payloads[0]), 126);
    EXPECT_EQ(levelsDirect.Count(), 1u);
    // Zenko is listed twice but gained once: the repeat is a refund and raises no event.
    EXPECT_EQ(cars.Count(), 1u);
    // Without refunds asked for, nothing is owed although nothing was granted.
    EXPECT_EQ(iap.GiveContent(*Package({CarID::monster}, {}), false, false), 0);

    // A whole set already owned is refunded; one missing key is added and announces the character it names.
    for (const char* group : {"Helmet", "Car", "Effects"}) p.UnlockedParts->Add(std::string("NightformulaSkin") + group);
    // With only its helmet owned the monster set counts as new, so it is completed and not
    // refunded. The 150 below is for the formula set alone.
    p.UnlockedParts->Add("NightmonsterSkinHelmet");
    EXPECT_EQ(iap.GiveSkins({"NightformulaSkin", "NightmonsterSkin"}), 150);
    EXPECT_TRUE(p.UnlockedParts->Contains("NightmonsterSkinEffects"));
    ASSERT_EQ(outfits.Count(), 1u);
    // The payload is the character's id written as text, followed by the key of the skin set. The
    // count is asserted first because payloads[0] of an empty vector is undefined.
    const auto payload = std::any_cast<std::array<std::string, 2>>(outfits.payloads[0]);
    EXPECT_EQ(payload[0], "3");
    EXPECT_EQ(payload[1], "NightmonsterSkin");
}

// Covers the three grants that have a ceiling: the raise of the maximum, the refill up to it, and
// energy.
TEST(IAPManager, TicketsRaiseAndRefillAsTheCatalogueSaysAndEnergyStopsAtTheMaximum) {
    MenuBoot boot;
    IAPManager& iap = *IAPManager::Instance();
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    Heard raised(NBKeltoEvents::MaxTickets_Gained), energy(NBKeltoResourceEvents::EnergyUpdated);
    p.MaxTickets = 10;
    // The first call takes the maximum from 10 to 20. The second finds it raised already, leaves
    // it at 20 and raises no event.
    iap.GiveMaxTickets(10);
    iap.GiveMaxTickets(10);
    EXPECT_EQ(p.MaxTickets, 20);
    EXPECT_EQ(raised.Count(), 1u);

    IAPContent refill;
    // The refill flag decides over the number beside it: adding 5 to the 2 tickets would give 7,
    // but the profile ends at the maximum of 10.
    refill._tickets = 5;
    refill._refillTickets = true;
    p.MaxTickets = 10;
    p.tickets = 2;
    iap.GiveContent(refill, false, true);
    EXPECT_EQ(p.tickets, 10);
    // Tickets may stand above the maximum. A refill then leaves the 12 alone and does not cut them
    // down to 10.
    p.tickets = 12;
    iap.RefillTickets();
    EXPECT_EQ(p.tickets, 12);

    p.maxEnergy = 100;
    p.energy = 95;
    iap.Energy(30);
    EXPECT_EQ(p.energy, 100);
    ASSERT_EQ(energy.Count(), 1u);
    // The payload is the 30 that was asked for, not the 5 that fitted under the maximum. A
    // listener that wants the real gain has to look at the profile.
    EXPECT_EQ(std::any_cast<int>(energy.payloads[0]), 30);
}

// A consumable is granted on each call and its record counts up; a lasting pack is granted and
// recorded on the first call only.
TEST(IAPManager, ProvidingAPackRecordsItOnceForGoodOrCountsEachGrantOfAConsumable) {
    MenuBoot boot;
    IAPManager& iap = *IAPManager::Instance();
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    // Read before the grants so that the check holds whatever the booted profile starts with.
    // Three grants of 1000 each make the 3000.
    const int coins = p.coins();
    for (int i = 0; i < 3; ++i) iap.ProvideContent("sku_coin_pack_recruit");
    EXPECT_EQ(p.coins(), coins + 3000);
    // Zenko twice: granted once, recorded once, and its consumables never (it has none).
    iap.ProvideContent("sku_character_zenko");
    // Taking the character away makes a second grant visible. It stays away, because the purchase
    // record and not the list of open characters decides whether the pack is provided again.
    p.openCarIds->Remove(14);
    iap.ProvideContent("sku_character_zenko");
    EXPECT_FALSE(p.openCarIds->Contains(14));
    ASSERT_TRUE(p.PurchasedProducts);
    // Gathers the records by SKU so that the checks do not depend on their order. A record without
    // a SKU would land under the empty key.
    std::map<std::string, int> amounts;
    for (const Box<SKUDataObject>& record : *p.PurchasedProducts) amounts[record->_SKU.value_or("")] = record->_Amount;
    EXPECT_EQ(amounts["sku_coin_pack_recruit"], 3);
    EXPECT_EQ(amounts["sku_character_zenko"], 1);
    // An unknown SKU changes nothing.
    const size_t records = p.PurchasedProducts->size();
    // The number of records is compared, so a SKU missing from the catalogue must not leave a
    // record behind either.
    iap.ProvideContent("sku_nothing");
    EXPECT_EQ(p.PurchasedProducts->size(), records);
}

// Goes through the reasons that withdraw a pack one after another on one profile. The steps build
// on each other, so moving one can change the result of the next.
TEST(IAPManager, APackIsOfferedOnlyWhileNothingInItIsOwnedItsTimeRunsAndItsCharactersAreThere) {
    MenuBoot boot;
    IAPManager& iap = *IAPManager::Instance();
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    // The placeholder member of the enum is refused like a SKU that the catalogue does not know.
    EXPECT_FALSE(iap.CanPurchaseProduct(SKUEnum::sku_custom));
    EXPECT_FALSE(iap.CanPurchaseProduct("sku_nothing"));
    // The ticket refill only below the maximum; the raise only at a maximum of 10.
    p.MaxTickets = 10;
    // One ticket below the maximum is enough for the refill to be on offer; at 10 of 10 there is
    // nothing to refill.
    p.tickets = 9;
    EXPECT_TRUE(iap.CanPurchaseProduct("sku_refresh_tickets"));
    p.tickets = 10;
    EXPECT_FALSE(iap.CanPurchaseProduct("sku_refresh_tickets"));
    EXPECT_TRUE(iap.CanPurchaseProduct("sku_20_max_tickets"));
    p.MaxTickets = 20;
    EXPECT_FALSE(iap.CanPurchaseProduct("sku_20_max_tickets"));
    // A character won elsewhere withdraws its pack; a required one that is missing does too.
    EXPECT_TRUE(iap.CanPurchaseProduct("sku_character_zenko"));
    p.openCarIds->Add(14);
    EXPECT_FALSE(iap.CanPurchaseProduct("sku_character_zenko"));
    // Character 10 is the one the soccer skin pack needs. Putting it back restores the offer at
    // once, so the answer is worked out afresh from the profile.
    p.openCarIds->Remove(10);
    EXPECT_FALSE(iap.CanPurchaseProduct("sku_soccer_skin_pack_1"));
    p.openCarIds->Add(10);
    EXPECT_TRUE(iap.CanPurchaseProduct("sku_soccer_skin_pack_1"));
    // A partly owned skin set does not block its pack.
    p.UnlockedParts->Add("NightsoccerplayerSkinHelmet");
    EXPECT_TRUE(iap.CanPurchaseProduct("sku_soccer_skin_pack_1"));

    // A timed pack lasts its minutes from the first sighting, to the tick.
    const DateTicks now = GameManager::Instance()->GetServerOrDeviceTime();
    // Notes the first sighting, which starts the pack's time. The lines after it overwrite that
    // moment to move the pack to a chosen age.
    iap.SawBundle("sku_starter_pack3");
    // The offer lasts 2880 minutes, which is 48 hours. Seen 48 hours less one second ago, it has a
    // second left, enough for the clock to move on between this line and the check.
    p.TimedBundleSeen->Set("sku_starter_pack3", DateTime{now - 2880LL * 60 * TicksPerSecond + TicksPerSecond});
    EXPECT_TRUE(iap.CanPurchaseProduct("sku_starter_pack3"));
    // One minute past the end. The time left is then negative and not held at zero, which lets a
    // caller tell an ended offer from one at its last tick.
    p.TimedBundleSeen->Set("sku_starter_pack3", DateTime{now - 2881LL * 60 * TicksPerSecond});
    EXPECT_FALSE(iap.CanPurchaseProduct("sku_starter_pack3"));
    EXPECT_LT(iap.TimeUntilBundleExpires("sku_starter_pack3"), 0);
    // Resetting the time puts an expired pack back on offer.
    iap.ResetIAPTime("sku_starter_pack3");
    EXPECT_TRUE(iap.CanPurchaseProduct("sku_starter_pack3"));
}

// Raises the event a buy button would raise and follows it to the dialog, checking that the
// profile is as it was.
TEST(IAPManager, ABuyChargesAndGrantsNothingAndSaysSoInADialog) {
    MenuBoot boot;
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    const PlayerDataObject before = p;
    // The event is sent in both payload forms, a pair of SKU and screen name and a bare SKU
    // string, so the listener has to cope with either.
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::BuyItem,
                                       std::array<std::string, 2>{"sku_starter_pack3", "NewStore"});
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::BuyItem, std::string("sku_refresh_tickets"));
    // The dialog is looked for after a second of frames, not straight after the event.
    MenuBoot::Seconds(1);
    // The cast gives null both for no dialog and for one of another type, so the assertion covers
    // the two cases.
    auto* dialog = dynamic_cast<PurchasesUnavailableDialog*>(MenuBoot::Dialogs().ActiveDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(p.coins(), before.coins());
    EXPECT_EQ(p.tickets, before.tickets);
    EXPECT_EQ(p.openCarIds, before.openCarIds);
    EXPECT_EQ(p.PurchasedProducts, before.PurchasedProducts);
}

// The event belongs to the step from zero or more to less than zero. Zero itself is still within
// the offer.
TEST(TimedIAP, TheEndIsRaisedOnceOnTheFrameTheTimeFallsBelowZeroAlsoFromExactlyZero) {
    // A clock that stands still, so that a frame can land on the very tick the offer ends.
    const DateTicks now = *ParseDateTime("2026-06-01T12:00:00");
    Clock::Use(std::make_unique<SimulatedClock>(now, 5'000'000));
    {
        // Booted within the inner block so that the menu is gone before the system clock is put
        // back.
        MenuBoot boot;
        PlayerDataObject& p = GameManager::Instance()->PlayerData();
        Heard ended(NBKeltoEvents::IAPTimeEnded);
        SceneObject& holder = SceneObject::Create("Countdown");
        holder.Add<TimedIAP>().SKUtoCheck = SKUEnum::sku_starter_pack3;
        IAPManager::Instance()->SawBundle("sku_starter_pack3");
        // Lets the component see the offer running first, so that the fall below zero is a change
        // it can notice.
        MenuBoot::Frames(2);
        const DateTicks offer = 2880LL * 60 * TicksPerSecond;
        // Two frames at exactly zero raise nothing, the frame at -1 raises the event, and the one
        // at -100 finds the offer ended already. That gives a count of one.
        for (DateTicks left : {DateTicks{0}, DateTicks{0}, DateTicks{-1}, DateTicks{-100}}) {
            // Moving the first sighting stands in for moving the clock: with now fixed, the time
            // left comes out as exactly the value of left.
            p.TimedBundleSeen->Set("sku_starter_pack3", DateTime{now - offer + left});
            MenuBoot::Frames(1);
        }
        EXPECT_EQ(ended.Count(), 1u);
        ASSERT_EQ(ended.payloads.size(), 1u);
        EXPECT_EQ(std::any_cast<std::string>(ended.payloads[0]), "sku_starter_pack3");
    }
    // The clock is global. Without this line the tests that run later would get the standing one.
    Clock::Use(std::make_unique<SystemClock>());
    // Minutes are not carried over into hours, so 125 minutes stay 125. A negative span shows as
    // 00:00.
    EXPECT_TRUE(TimedIAP::Format(125LL * 60 * TicksPerSecond + 7 * TicksPerSecond).ends_with(": 125:07"));
    EXPECT_TRUE(TimedIAP::Format(-5).ends_with(": 00:00"));
}

TEST(NewIAPShop, ARectanglesSizeFollowsItsAreaAndItsSides) {
    struct Case {
        float width, height;
        IAPSlotSize size;
    };
    // The first covers 0.25 and is Small. The next two cover 0.27 and 0.28, and there the longer
    // side makes them Wide or Tall. The fourth covers 0.5 and is Large although it is wider than
    // tall.
    for (const Case& c : {Case{0.5f, 0.5f, IAPSlotSize::Small}, Case{0.6f, 0.45f, IAPSlotSize::Wide},
                          Case{0.4f, 0.7f, IAPSlotSize::Tall}, Case{1, 0.5f, IAPSlotSize::Large},
                          Case{0.3f, 0.3f, IAPSlotSize::Small}})
        EXPECT_EQ(NewIAPShop::CalculateSize({0, c.width, 0, c.height, 0}), c.size) << c.width << " x " << c.height;
}

// A pack that is not on offer hands over to its backup, and that one to its own, until a pack is
// on offer or the chain returns to one it has visited.
TEST(NewIAPShop, BackupsEndAtTheFirstPackOnOfferOrWhereTheyComeRoundAgain) {
    MenuBoot boot;
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    IAPManager& iap = *IAPManager::Instance();
    p.openCarIds->Add(14);  // Zenko, so his pack is off the shelf
    IAPShopPackPrefabsScriptable zenko, zenkoAgain, coins;
    zenko._iapPackID = IAPPackID::Zenko;
    zenko._info = iap.Find("sku_character_zenko");
    // A second pack id with the same product behind it, so this one is off the shelf for the same
    // reason and the chain has to take two steps.
    zenkoAgain._iapPackID = IAPPackID::HockeyDude;
    zenkoAgain._info = zenko._info;
    coins._iapPackID = IAPPackID::CoinRecruit;
    coins._info = iap.Find("sku_coin_pack_recruit");
    NewIAPShop& shop = SceneObject::Create("Shop").Add<NewIAPShop>();
    shop.SetPacks({&zenko, &zenkoAgain, &coins});

    zenko._backupPack = &zenkoAgain;
    zenkoAgain._backupPack = &coins;
    EXPECT_EQ(shop.FollowBackups(IAPPackID::Zenko), IAPPackID::CoinRecruit);
    // Only the pack that the chain ends at counts as seen. Marking one that was passed over would
    // start its time without it having been shown.
    EXPECT_TRUE(p.TimedBundleSeen->ContainsKey("sku_coin_pack_recruit"));
    EXPECT_FALSE(p.TimedBundleSeen->ContainsKey("sku_character_zenko"));
    // Two packs that stand in for each other, neither on offer: the chain stops instead of going round for good.
    zenkoAgain._backupPack = &zenko;
    // From Zenko to HockeyDude, whose backup is Zenko again. The result is the last pack before
    // the repeat, even though it is not on offer.
    EXPECT_EQ(shop.FollowBackups(IAPPackID::Zenko), IAPPackID::HockeyDude);
}

TEST(TicketCountUpdater, SharesOfAGainAmongItsOriginsAddUpToTheWholeGain) {
    struct Case {
        int gain;
        size_t origins;
        std::vector<int> shares;
    };
    // Each origin gets the whole part of the division and the first ones take the rest: 4 over 3
    // is 1 each with 1 left, so 2, 1, 1. With 2 over 3 the last gets 0, and with no origins the
    // list is empty instead of a division by zero.
    for (const Case& c : {Case{3, 3, {1, 1, 1}}, Case{4, 3, {2, 1, 1}}, Case{2, 3, {1, 1, 0}}, Case{7, 1, {7}},
                          Case{5, 0, {}}})
        EXPECT_EQ(TicketCountUpdater::Shares(c.gain, c.origins), c.shares) << c.gain << " over " << c.origins;
}

}  // namespace
}  // namespace kelto
