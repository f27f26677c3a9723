#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/events/nb_event.h"
#include "core/utilities/singleton_base.h"
#include "tournament/prizes/prize_machine_object.h"

namespace kelto {

class PlayerDataObject;

/// A reward given in place of a prize of a kind that cannot be won.
struct UnavailableItemReward {
    static void Describe(Type<UnavailableItemReward>& type);
    PrizeMachinePrizeType type = PrizeMachinePrizeType::Coin;
    const PrizeMachineObject* reward = nullptr;
};

/// What the prize machine pays: a draw over the prize tree, weighted at each list among the prizes the player can
/// still win, and the grant of the drawn prize into the profile, with the events that announce the gain.
class ContentProvider : public SingletonBase<ContentProvider>, public INBEventObserver {
public:
    /// The tree pruned to what can be won: during a draw the walking cursor, afterwards the leaf reached.
    struct LockedPrize {
        const PrizeMachineObject* prize = nullptr;
        std::vector<std::shared_ptr<LockedPrize>> childs;  // empty on a leaf
    };

    static void Describe(Type<ContentProvider>& type);

    /// Its step of the start-up: refunds a spin that paid and never paid out, learns what is owned and listens to
    /// direct unlocks.
    Routine Init();

    /// One prize the player can win, drawn by weight; none when nothing can be won. The owned prizes are learnt
    /// again first, so a character won elsewhere since is not drawn.
    const PrizeMachineObject* GetRandomPrize();
    /// Grants a drawn prize: its events first, then the profile. A list raises an out-of-range error.
    void GivePrize(const PrizeMachineObject& prize);
    bool GivePrize(const PrizeMachineItemCoins& prize);
    bool GivePrize(const PrizeMachineItemCharacter& prize);
    bool GivePrize(const PrizeMachineItemArena& prize);
    bool GivePrize(const PrizeMachineItemUpgradePoint& prize);
    bool GivePrize(const PrizeMachineItemSkinPart& prize);
    void GiveUnavailableReward(PrizeMachinePrizeType type);

    void GetUnlockedItems();
    std::set<const PrizeMachineObject*> CheckForUnlockedObjects(const PrizeMachineObject* node) const;
    std::shared_ptr<LockedPrize> GetLockedPrizes(const PrizeMachineObject* node);
    bool IsAvailable(const PrizeMachineObject* node) const;
    /// Debug: runs the start-up step again, listening anew.
    void ReloadLockedItems();
    /// Debug: logs each node's chance, and each prize's chance of being drawn.
    void CalculateProbabilities();

    bool IsUnlocked(const PrizeMachineObject* node) const { return UnlockedObjects.contains(node); }
    const PrizeMachineComposite* Prizes() const { return AllPrizes; }
    /// Tests: another tree.
    void SetPrizes(const PrizeMachineComposite* prizes) { AllPrizes = prizes; }

    void EventHappened(const NBEvent& se) override;
    std::string ObserverId() override { return "ContentProvider"; }

private:
    /// Stops listening while the event manager can still be found: a destructor runs when the scene is torn down,
    /// and a search of the scene then meets components already gone.
    void OnDestroy() override;
    bool UsesTestTree() const;
    bool Owned(const PrizeMachineObject& leaf) const;
    void AfterGrant(const PrizeMachineObject& prize);
    void Listen(bool listen);
    std::string Dump(const LockedPrize& node, int siblingsWeight, double parentPath);

    const PrizeMachineComposite* AllPrizes = nullptr;
    const PrizeMachineComposite* TestPrizes = nullptr;
    std::vector<UnavailableItemReward> UnavailableItemRewards;
    std::set<const PrizeMachineObject*> UnlockedObjects;
    PlayerDataObject* pdo = nullptr;
    bool _listening = false;
    std::shared_ptr<LockedPrize> LockedTree;
    std::string debugResult;
    double totalConProb = 0;
};

}  // namespace kelto
