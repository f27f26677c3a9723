/*
 * Picks the promotion that the menu mascot shows next and records in the profile that it was
 * shown. SetupNextPromotionItem runs the table through Passes and keeps a pointer to the winner in
 * _nextItem. GetNextPromotionItem then hands it out and writes its own record and the overall
 * count, both of which Passes reads at the next choice. The pointer stays set until
 * ConsumeNextPromotionItem clears it or a later setup finds another winner; a setup where no item
 * passes leaves it alone.
 */
#include "characters/mascot/promotion_manager.h"

#include <numeric>

#include "characters/mascot/bobblehead_controller.h"
#include "core/game/game_companion.h"
#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "engine/base/build_flags.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "menus/screens/menu_screen.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_controller.h"

namespace kelto {

// Starts from the defaults of PromotionItem, so a table entry sets just what differs: one that
// names no minShowDelay keeps 2.
PromotionItem PromotionItem::ItemWithAction(const std::function<void(PromotionItem&)>& fill) {
    PromotionItem item;
    fill(item);
    return item;
}

// The hook is optional, and calling an empty std::function throws, hence the test.
void PromotionItem::OnShow() const {
    if (onShow) onShow();
}

namespace {

GameManager& Game() {
    return *GameManager::Instance();
}

const PlayerDataObject& Profile() {
    return Game().PlayerData();
}

int UpgradePointsWaiting() {
    const auto& points = Profile().characterUpgradePoints;
    if (!points) return 0;
    int sum = 0;
    for (const auto& [car, count] : *points) sum += count;
    return sum;
}

// Owned content is fewer than what the slot machine still holds, arenas counting double.
bool MoreToWinThanOwned() {
    const PlayerDataObject& p = Profile();
    // A missing set counts as nothing owned. With 5 cars and 2 levels owned, and 4 cars and 2
    // levels locked, 7 is below 4 + 2 * 2 = 8, so the result is true.
    const int owned =
        static_cast<int>((p.openCarIds ? p.openCarIds->Count() : 0) + (p.openLevelIds ? p.openLevelIds->Count() : 0));
    const int lockedCars = static_cast<int>(Game().GetLockedItems(ItemType::Car, UnlockedBy::SlotMachine).size());
    const int lockedArenas = static_cast<int>(Game().GetLockedItems(ItemType::Level, UnlockedBy::SlotMachine).size());
    return owned < lockedCars + 2 * lockedArenas;
}

constexpr int CoinsToSpend = 300;
constexpr int UpgradePointsToHint = 15;
constexpr int LastOnboardingPhase = GamePhase::NodeUnlocked;

}  // namespace

// The table is built at the first call and never changes after, so pointers to its items stay
// valid; _nextItem depends on that. The order matters too: among items above WinsAtOnce, the first
// that passes wins.
const std::vector<PromotionItem>& PromotionData::PromotionItems() {
    using Item = PromotionItem;
    static const std::vector<PromotionItem> items{
        Item::ItemWithAction([](Item& i) {
            i.id = TicketsRewardId;
            i.textKeys = {"congratulations_take_tickets"};
            i.priority = 10000;
            i.dismissable = false;
            // Tests for equality, where the other items of priority 10000 ask for a later phase,
            // so this one never competes with them.
            i.canShow = [] { return Profile().gamePhase == LastOnboardingPhase; };
        }),
        Item::ItemWithAction([](Item& i) {
            i.id = 108;
            i.textKeys = {"play_ar_and_hit_balls"};
            i.priority = 101;
            i.minIndex = 3;
            i.minShowDelay = 6;
            i.btn1TextKey = "check_out";
            i.canShow = [] { return IsDebugBuild() && Game().ShouldShowCampaign("VelkoraAR"); };
            i.onShow = [] {
                AnalyticsController::Event("Crosspromo", {"VelkoraAR"},
                                           std::map<std::string, std::string>{{"MainMenuBobbleHead", "Shown"}});
            };
        }),
        Item::ItemWithAction([](Item& i) {
            i.id = 100;
            i.textKeys = {"check_out_whats_new"};
            i.priority = 10000;
            i.btn1TextKey = "click_to_watch";
            i.canShow = [] { return Game().ShouldShowWhatsNewVideo() && Profile().gamePhase > LastOnboardingPhase; };
        }),
        Item::ItemWithAction([](Item& i) {
            i.id = 101;
            i.textKeys = {"next_challenge_is_open"};
            i.priority = 10000;
            i.minShowDelay = 0;
            i.minTimeBetweenShows = 30;
            i.dismissable = false;
            i.canShow = [] { return !Profile().waitingForNewLevel && Profile().gamePhase > LastOnboardingPhase; };
        }),
        Item::ItemWithAction([](Item& i) {
            i.id = 102;
            i.textKeys = {"like_us_on_facebook"};
            i.priority = 85;
            i.minTimeBetweenShows = 1800;
            i.canShow = [] { return !Profile().fbLikeRewardReclaimed; };
        }),
        Item::ItemWithAction([](Item& i) {
            i.id = 103;
            i.textKeys = {"spend_coins_to_win_new_content"};
            i.priority = 90;
            i.minTimeBetweenShows = 60;
            i.btn1TextKey = "";
            i.canShow = [] { return Profile().coins() >= CoinsToSpend && MoreToWinThanOwned(); };
            i.btn1Delegate = [](IMenuScreen& screen) { screen.TransitionToNextScreen(Menus::Casino); };
        }),
        Item::ItemWithAction([](Item& i) {
            i.id = 104;
            i.textKeys = {"upgrade_vehicles_help_text"};
            i.priority = 95;
            i.canShow = [] { return UpgradePointsWaiting() > UpgradePointsToHint; };
        }),
        Item::ItemWithAction([](Item& i) {
            i.id = 105;
            i.textKeys = {"play_velkora_and_smash_some_helmets"};
            i.priority = 100;
            i.minIndex = 3;
            i.minShowDelay = 6;
            i.btn1TextKey = "check_out";
            i.canShow = [] { return Game().ShouldShowCampaign("Velkora"); };
            i.onShow = [] {};
        }),
        Item::ItemWithAction([](Item& i) {
            i.id = 106;
            i.textKeys = {"check_out_this_video"};
            i.priority = 87;
            i.btn1TextKey = "click_to_watch";
            i.canShow = [] { return Game().ShouldShowYoutubeVideo(); };
        }),
        Item::ItemWithAction([](Item& i) {
            i.id = 107;
            i.textKeys = {"checkout_this_everyplay_video"};
            i.priority = 10000;
            i.btn1TextKey = "click_to_watch";
            i.canShow = [] { return Game().ShouldShowEveryplayVideo() && Profile().gamePhase > LastOnboardingPhase; };
        }),
    };
    return items;
}

PromotionManager& PromotionManager::Of(GameManager& game) {
    return CompanionOf<PromotionManager>(game);
}

bool PromotionManager::Passes(const PromotionItem& item) const {
    const PlayerDataObject& p = _game.PlayerData();
    const int seen = p.seenPromotionItemsCount;
    // A promotion never shown counts as last shown long ago, before any index.
    PromotionSeenData record;
    record.lastIndex = -1;
    record.lastDateTime = DateTime::FromDate(2016, 5, 5);
    if (p.seenPromotionItems)
        if (const auto* stored = p.seenPromotionItems->Find(item.id); stored && *stored) record = **stored;
    if (item.maxViewCount > 0 && record.times >= item.maxViewCount) return false;
    if (seen < item.minIndex) return false;
    // lastIndex is the overall count before that show, so seen - 1 - lastIndex is the number of
    // promotions shown since. Shown at count 4, the item finds seen at 5 right after: 5 - 1 - 4 =
    // 0. A delay of 2 lets it return once seen is 7.
    if (record.lastIndex >= 0 && item.id != PromotionData::TicketsRewardId &&
        seen - 1 - record.lastIndex < item.minShowDelay)
        return false;
    // The division drops the fraction, so only full seconds count. A clock set back by a second or
    // more gives a negative number, which fails even a gap of 0.
    const int64_t secondsSince = (_game.GetServerOrDeviceTime() - record.lastDateTime.ticks) / TicksPerSecond;
    if (secondsSince < item.minTimeBetweenShows) return false;
    return !item.canShow || item.canShow();
}

void PromotionManager::SetupNextPromotionItem() {
    std::vector<const PromotionItem*> candidates;
    int total = 0;
    for (const PromotionItem& item : PromotionData::PromotionItems()) {
        if (!Passes(item)) continue;
        if (item.priority > PromotionItem::WinsAtOnce) {
            _nextItem = &item;
            return;
        }
        candidates.push_back(&item);
        total += item.priority;
    }
    if (candidates.empty()) return;
    const int draw = total == 1 ? 1 : Random::Range(1, total);
    int sum = 0;
    // Each candidate owns a stretch of numbers as long as its priority. With priorities 85 and 90
    // the total is 175: a draw of 85 stops at the first, while a draw of 86 passes it and stops at
    // the second, where the sum reaches 175.
    for (const PromotionItem* item : candidates) {
        sum += item->priority;
        if (sum >= draw) {
            _nextItem = item;
            return;
        }
    }
}

// Each call with an item chosen counts as a show, since the choice is not cleared here: call it
// once per bubble.
const PromotionItem* PromotionManager::GetNextPromotionItem() {
    if (!_nextItem) return nullptr;
    PlayerDataObject& p = _game.PlayerData();
    if (!p.seenPromotionItems) p.seenPromotionItems.emplace();
    auto* record = p.seenPromotionItems->Find(_nextItem->id);
    if (!record) {
        p.seenPromotionItems->Add(_nextItem->id, PromotionSeenData());
        record = p.seenPromotionItems->Find(_nextItem->id);
    }
    // An entry can exist with an empty value; it is filled first, as the writes below go through
    // it.
    if (!*record) *record = PromotionSeenData();
    (*record)->lastDateTime = DateTime{_game.GetServerOrDeviceTime(), DateTime::Kind::Local};
    (*record)->lastIndex = p.seenPromotionItemsCount;
    ++(*record)->times;
    // Raised after lastIndex took the old value; the other way round, the delay test in Passes
    // would count one promotion too few.
    ++p.seenPromotionItemsCount;
    _game.SaveGame();
    return _nextItem;
}

// Hides the figures only; the choice and its record in the profile stay as they are.
void PromotionManager::DismissPromotionItem() {
    for (BobbleheadController* figure : World::FindObjectsOfType<BobbleheadController>()) figure->Hide();
}

}  // namespace kelto
