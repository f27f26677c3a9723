/*
 * Draws prizes for the prize machine from a weighted tree and writes what was won into the
 * player's profile. Init fetches the profile and works out which leaves are already owned; unlock
 * events and every draw refresh that set. GetRandomPrize prunes the tree to what can be won now
 * and walks down it by weight, but grants nothing: its result has to be handed to GivePrize.
 * GivePrize announces the prize, changes the profile and adds newly owned leaves to the set.
 * LockedTree is shared working state, overwritten by draws and by the probability dump.
 */
#include "core/game_phase.h"
#include "tournament/content_provider.h"

#include <array>

#include <fmt/format.h>

#include <any>
#include <array>
#include <stdexcept>

#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/utilities/debug.h"
#include "engine/assets/asset_codecs.h"
#include "engine/base/build_flags.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"

namespace kelto {

KELTO_COMPONENT(ContentProvider);
KELTO_STRUCT(UnavailableItemReward);

namespace {

// Until the player owns the sheriff, every draw gives the sheriff.
constexpr CarID FirstPrizeCharacter = CarID::offroad_sheriff;

// A set the profile does not have yet counts as empty.
bool Holds(const std::optional<SerializableSet<int32_t>>& set, int id) {
    return set && set->Contains(id);
}

}  // namespace

void UnavailableItemReward::Describe(Type<UnavailableItemReward>& type) {
    type.Field("type", &UnavailableItemReward::type).Field("reward", &UnavailableItemReward::reward);
}

void ContentProvider::Describe(Type<ContentProvider>& type) {
    type.Field("AllPrizes", &ContentProvider::AllPrizes)
        .Field("TestPrizes", &ContentProvider::TestPrizes)
        .Field("UnavailableItemRewards", &ContentProvider::UnavailableItemRewards)
        .Operation("CalculateProbabilities", &ContentProvider::CalculateProbabilities);
}

void ContentProvider::OnDestroy() {
    Listen(false);
}

// Can run more than once, as ReloadLockedItems does. The profile comes first because the refund
// and the ownership check both read it; without one, nothing counts as owned.
Routine ContentProvider::Init() {
    GameManager* game = GameManager::Instance();
    pdo = game && game->HasProfile() ? &game->PlayerData() : nullptr;
    if (pdo) {
        // A spin that took its coins and never paid out: the coins come back.
        const int refund = pdo->pendingCoins;
        // Cleared so the refund is paid once: with 100 pending, 100 coins are added, and a later
        // run finds 0.
        pdo->pendingCoins = 0;
        if (refund > 0) ResourceManager::AddCoins(refund, "PrizeMachineRefund");
    }
    GetUnlockedItems();
    if (IsDebugBuild()) {
        std::string owned = "All unlocked Objects\n";
        for (const PrizeMachineObject* leaf : UnlockedObjects) owned += leaf->GetPrize() + "\n";
        Debug::Log(owned);
    }
    Listen(true);
    co_await NextFrame();
}

// The flag makes repeated calls harmless: a second Init while listening does not register the
// observers twice.
void ContentProvider::Listen(bool listen) {
    if (listen == _listening) return;
    _listening = listen;
    if (listen) {
        NBKeltoEventManager::AddObserver(*this, NBKeltoEvents::Car_Unlocked_Directly);
        NBKeltoEventManager::AddObserver(*this, NBKeltoEvents::Level_Unlocked_Directly);
    } else {
        NBKeltoEventManager::RemoveObserver(*this, NBKeltoEvents::Level_Unlocked_Directly);
        NBKeltoEventManager::RemoveObserver(*this, NBKeltoEvents::Car_Unlocked_Directly);
    }
}

void ContentProvider::EventHappened(const NBEvent& se) {
    if (se.EventName == EnumName(NBKeltoEvents::Car_Unlocked_Directly) ||
        se.EventName == EnumName(NBKeltoEvents::Level_Unlocked_Directly))
        GetUnlockedItems();
}

// Runs the whole of Init again, so the profile is fetched anew and any coins still pending are
// returned as well.
void ContentProvider::ReloadLockedItems() {
    Listen(false);
    Start(Init());
}

// While this holds, draws use TestPrizes, and prizes other than coins are announced but not
// written to the profile.
bool ContentProvider::UsesTestTree() const {
    return IsDebugBuild() && TestPrizes != nullptr;
}

// Owned here means no longer worth drawing. Coins never are, so they can be won again and again.
bool ContentProvider::Owned(const PrizeMachineObject& leaf) const {
    if (!pdo) return false;
    switch (leaf.PrizeType()) {
        case PrizeMachinePrizeType::Character:
            return Holds(pdo->openCarIds, static_cast<int>(static_cast<const PrizeMachineItemCharacter&>(leaf).Character()));
        case PrizeMachinePrizeType::Arena:
            return Holds(pdo->openLevelIds, static_cast<const PrizeMachineItemArena&>(leaf).Arena());
        // A bundle counts as owned once it is larger than what the car still lacks: with 3 points
        // missing a bundle of 5 is out, with 5 missing it stays in. As that number changes with
        // play, ownership has to be worked out afresh before a draw.
        case PrizeMachinePrizeType::UpgradePoint: {
            const auto& points = static_cast<const PrizeMachineItemUpgradePoint&>(leaf);
            GameManager* game = GameManager::Instance();
            return game && game->MissingUpgradePointsForCar(static_cast<int>(points.Character())) <
                               points.UpgradePointAmount();
        }
        case PrizeMachinePrizeType::SkinPart:
            return pdo->UnlockedParts &&
                   pdo->UnlockedParts->Contains(static_cast<const PrizeMachineItemSkinPart&>(leaf).UnlockedPartKey());
        case PrizeMachinePrizeType::Coin:
        case PrizeMachinePrizeType::List: return false;
    }
    return false;
}

// Collects leaves only: a list is never in the result, even when everything in it is owned. The
// walk recurses, so a list must not contain itself.
std::set<const PrizeMachineObject*> ContentProvider::CheckForUnlockedObjects(const PrizeMachineObject* node) const {
    std::set<const PrizeMachineObject*> owned;
    if (!node) return owned;
    if (node->PrizeType() == PrizeMachinePrizeType::List) {
        for (const PrizeMachineObject* child : static_cast<const PrizeMachineComposite*>(node)->ListOfPrizeObjects())
            owned.merge(CheckForUnlockedObjects(child));
    } else if (Owned(*node)) {
        owned.insert(node);
    }
    return owned;
}

// Replaces the set instead of adding to it, so a leaf that no longer counts as owned can be drawn
// again. The log compares old with new and therefore has to come before the move.
void ContentProvider::GetUnlockedItems() {
    std::set<const PrizeMachineObject*> owned = CheckForUnlockedObjects(AllPrizes);
    if (IsDebugBuild())
        for (const PrizeMachineObject* leaf : owned)
            if (!UnlockedObjects.contains(leaf)) Debug::Log(leaf->GetPrize() + " was added");
    UnlockedObjects = std::move(owned);
}

// Upgrade points and skin parts are of use only with their car, so they wait until the profile
// holds it.
bool ContentProvider::IsAvailable(const PrizeMachineObject* node) const {
    if (!node) return false;
    auto ownsCar = [this](CarID car) { return pdo && Holds(pdo->openCarIds, static_cast<int>(car)); };
    switch (node->PrizeType()) {
        case PrizeMachinePrizeType::UpgradePoint:
            return ownsCar(static_cast<const PrizeMachineItemUpgradePoint*>(node)->Character());
        case PrizeMachinePrizeType::SkinPart:
            return ownsCar(static_cast<const PrizeMachineItemSkinPart*>(node)->Character());
        default: return true;
    }
}

// Builds a pruned copy whose nodes point at the original prizes; the prize tree itself is not
// changed. Null means nothing to win below this node. Dropping emptied lists matters to the draw,
// which could otherwise walk into a list with no leaf in it.
std::shared_ptr<ContentProvider::LockedPrize> ContentProvider::GetLockedPrizes(const PrizeMachineObject* node) {
    if (!node) return nullptr;
    // The test tree keeps owned leaves in; the rules on availability and the first prize below
    // still apply to it.
    if (UnlockedObjects.contains(node) && !UsesTestTree()) return nullptr;
    if (node->PrizeType() != PrizeMachinePrizeType::List) {
        if (!IsAvailable(node)) {
            if (IsDebugBuild()) debugResult += "Prize: " + node->GetPrize() + " Not available at the moment\n";
            return nullptr;
        }
        const bool ownsFirst = pdo && Holds(pdo->openCarIds, static_cast<int>(FirstPrizeCharacter));
        const bool isFirst = node->PrizeType() == PrizeMachinePrizeType::Character &&
                             static_cast<const PrizeMachineItemCharacter*>(node)->Character() == FirstPrizeCharacter;
        // Until the sheriff is owned every other leaf is dropped, coins included. If the tree has
        // no sheriff leaf, nothing remains to draw.
        if (!ownsFirst && !isFirst) return nullptr;
        auto leaf = std::make_shared<LockedPrize>();
        leaf->prize = node;
        return leaf;
    }
    auto list = std::make_shared<LockedPrize>();
    list->prize = node;
    for (const PrizeMachineObject* child : static_cast<const PrizeMachineComposite*>(node)->ListOfPrizeObjects())
        if (auto kept = GetLockedPrizes(child)) list->childs.push_back(std::move(kept));
    return list->childs.empty() ? nullptr : list;
}

// Ownership is refreshed first because the pruning relies on it. The caller gets null when nothing
// can be won.
const PrizeMachineObject* ContentProvider::GetRandomPrize() {
    GetUnlockedItems();
    debugResult.clear();
    LockedTree = GetLockedPrizes(UsesTestTree() ? TestPrizes : AllPrizes);
    if (IsDebugBuild() && !debugResult.empty()) Debug::Log(debugResult);
    // Each round goes one list deeper, so a leaf's chance is the product of the shares along its
    // path. Weights are summed over the children still left, which hands a pruned prize's share to
    // its siblings.
    while (LockedTree && !LockedTree->childs.empty()) {
        int sum = 0;
        for (const auto& child : LockedTree->childs) sum += child->prize->Weight();
        // Weights of 0 or less leave nothing to draw: no prize, and so nothing paid.
        if (sum <= 0) {
            LockedTree = nullptr;
            break;
        }
        // With weights 5, 3 and 2 the sum is 10. A draw of 6 goes to 1 after the first child and
        // to -2 after the second, which is taken. A child of weight 0 cannot bring r below zero
        // and is never picked.
        int r = Random::Range(0, sum);
        std::shared_ptr<LockedPrize> next;
        for (const auto& child : LockedTree->childs) {
            r -= child->prize->Weight();
            if (r < 0) {
                next = child;
                break;
            }
        }
        // The shared pointer in next keeps the chosen child alive while its parent is let go.
        // After the loop LockedTree is the drawn leaf, no longer the whole tree.
        LockedTree = next;
    }
    if (!LockedTree || LockedTree->prize->PrizeType() == PrizeMachinePrizeType::List) {
        Debug::LogWarning("The prize machine has nothing left to give");
        return nullptr;
    }
    return LockedTree->prize;
}

// The casts rely on PrizeType naming the real class of the object. Whether the profile was changed
// is not passed on: the results of the typed overloads are dropped here. A list cannot be given
// and throws.
void ContentProvider::GivePrize(const PrizeMachineObject& prize) {
    switch (prize.PrizeType()) {
        case PrizeMachinePrizeType::Coin: GivePrize(static_cast<const PrizeMachineItemCoins&>(prize)); break;
        case PrizeMachinePrizeType::Character:
            GivePrize(static_cast<const PrizeMachineItemCharacter&>(prize));
            break;
        case PrizeMachinePrizeType::Arena: GivePrize(static_cast<const PrizeMachineItemArena&>(prize)); break;
        case PrizeMachinePrizeType::UpgradePoint:
            GivePrize(static_cast<const PrizeMachineItemUpgradePoint&>(prize));
            break;
        case PrizeMachinePrizeType::SkinPart:
            GivePrize(static_cast<const PrizeMachineItemSkinPart&>(prize));
            break;
        default: throw std::out_of_range(fmt::format("no prize of the kind {}", static_cast<int>(prize.PrizeType())));
    }
}

// Must follow the change to the profile, since ownership is read back from there. An upgrade
// bundle joins the set only if the car now lacks fewer points than the bundle holds.
void ContentProvider::AfterGrant(const PrizeMachineObject& prize) {
    AnalyticsManager::LogEventPrizeMachineAnalytics(AnalyticsManager::PrizeMachineAnalytics::OnPrizeWon,
                                                    prize.GetPrize());
    for (const PrizeMachineObject* owned : CheckForUnlockedObjects(&prize)) {
        UnlockedObjects.insert(owned);
        if (IsDebugBuild()) Debug::Log("Unlocked Object: " + owned->GetPrize());
    }
}

// Coins are paid while the test tree is in use too; the other kinds stop short of the profile
// then.
bool ContentProvider::GivePrize(const PrizeMachineItemCoins& prize) {
    if (!pdo) return false;
    ResourceManager::AddCoins(prize.CoinAmount(), "PrizeMachine");
    AfterGrant(prize);
    return true;
}

// Car_Gained goes out before the checks, so listeners hear of it even when nothing is stored. The
// result is true only if the profile was changed; the overloads below follow the same order.
bool ContentProvider::GivePrize(const PrizeMachineItemCharacter& prize) {
    const int id = static_cast<int>(prize.Character());
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Car_Gained, id);
    if (UsesTestTree() || !pdo) return false;
    if (!pdo->openCarIds) pdo->openCarIds.emplace();
    pdo->openCarIds->Add(id);
    // Before the FlowDone phase the car is stored without this second event.
    if (pdo->gamePhase >= GamePhase::FlowDone) NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Car_Unlocked, id);
    AfterGrant(prize);
    return true;
}

bool ContentProvider::GivePrize(const PrizeMachineItemArena& prize) {
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Level_Gained, prize.Arena());
    if (UsesTestTree() || !pdo) return false;
    if (!pdo->openLevelIds) pdo->openLevelIds.emplace();
    pdo->openLevelIds->Add(prize.Arena());
    AfterGrant(prize);
    return true;
}

// The event carries the car's id and the points of this prize, not the new total.
bool ContentProvider::GivePrize(const PrizeMachineItemUpgradePoint& prize) {
    const int id = static_cast<int>(prize.Character());
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Upgrade_Points_Gained,
                                       std::array<int, 2>{id, prize.UpgradePointAmount()});
    if (UsesTestTree() || !pdo) return false;
    if (!pdo->characterUpgradePoints) pdo->characterUpgradePoints.emplace();
    // Kept by the character's id less one.
    const int32_t* had = pdo->characterUpgradePoints->Find(id - 1);
    // Adds to what is there: 4 points and a prize of 5 make 9; a car without an entry starts from
    // 0.
    pdo->characterUpgradePoints->Set(id - 1, (had ? *had : 0) + prize.UpgradePointAmount());
    AfterGrant(prize);
    return true;
}

// The payload is all strings, in the order car id, skin id, group name; listeners have to read it
// by position.
bool ContentProvider::GivePrize(const PrizeMachineItemSkinPart& prize) {
    NBKeltoEventManager::AddKeltoEvent(
        NBKeltoEvents::Car_Skin_Gained,
        std::array<std::string, 3>{std::to_string(static_cast<int>(prize.Character())), prize.SkinID(),
                                   EnumName(prize.SkinGroup())});
    if (UsesTestTree() || !pdo) return false;
    if (!pdo->UnlockedParts) pdo->UnlockedParts.emplace();
    pdo->UnlockedParts->Add(prize.UnlockedPartKey());
    AfterGrant(prize);
    return true;
}

// The first entry of the kind decides, and later ones are not looked at. An entry without a
// reward, or no entry at all, gives nothing. The reward takes the same path as a drawn prize,
// events and analytics included.
void ContentProvider::GiveUnavailableReward(PrizeMachinePrizeType type) {
    for (const UnavailableItemReward& entry : UnavailableItemRewards)
        if (entry.type == type) {
            if (entry.reward) GivePrize(*entry.reward);
            return;
        }
}

std::string ContentProvider::Dump(const LockedPrize& node, int siblingsWeight, double parentPath) {
    const double share =
        siblingsWeight > 0 ? static_cast<double>(node.prize->Weight()) / siblingsWeight * 100 : 0;
    const std::string name = node.prize->AssetName();
    if (node.childs.empty()) {
        totalConProb += parentPath;
        return fmt::format("<{} Probability='{:.2f}%' CProbability='{:.2f}%'/>", name, share,
                           parentPath * share * 100);
    }
    const double path = share * parentPath;
    int sum = 0;
    for (const auto& child : node.childs) sum += child->prize->Weight();
    std::string text = fmt::format("<{} Probability='{:.2f}%' CProbability='{:.2f}%'>", name, share, path);
    for (const auto& child : node.childs) text += Dump(*child, sum, path);
    return text + "</" + name + ">";
}

void ContentProvider::CalculateProbabilities() {
    totalConProb = 0;
    // Uses the owned set as it stands, without refreshing it, and always the real prizes, even
    // where draws use the test tree.
    LockedTree = GetLockedPrizes(AllPrizes);
    const std::string tree = LockedTree ? Dump(*LockedTree, 0, 1) : "";
    Debug::Log(fmt::format("Prize Machine Probabilities: \n{}\nConsecutive sum: {:06.2f}", tree, totalConProb * 100));
}

}  // namespace kelto
