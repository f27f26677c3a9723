#pragma once
#include <functional>
#include <vector>

namespace kelto {

/// What the slot machine can pay; the two coin prizes pay 50 and 75 coins.
enum class SlotPrize {
    Car = 0,
    Level = 1,
    UpgradePoint1 = 2,
    UpgradePoint2 = 3,
    UpgradePoint3 = 4,
    UpgradePoint10 = 5,
    Coins125 = 6,
    Coins250 = 7
};

/// What one draw of the slot machine reads of the profile and the catalogues.
struct SlotDrawState {
    int ownedCars = 0;
    int ownedLevels = 0;
    bool lockedCarExists = false;     // a character that only the machine gives is still locked
    bool lockedLevelExists = false;   // the same for arenas
    std::vector<int> upgradableCars;  // owned character ids with room for more upgrades, in catalogue order
    bool firstUpgradePointWon = false;
    bool firstCarWon = false;
};

/// The outcome of a draw. `upgradeCarId` is set for the upgrade-point prizes, `coins` for the coin prizes.
struct SlotDrawResult {
    SlotPrize prize = SlotPrize::Coins125;
    int upgradeCarId = 0;
    int coins = 0;
    bool firstUpgradePointSpent = false;  // the draw used up the forced first prize: the profile must note it
};

/// A whole number from `low` to `high`, both included.
using SlotRandom = std::function<int(int low, int high)>;

/// The slot machine's prize table. A new profile's first draw always gives 3 upgrade points; while it owns at
/// most one character and has never won one, every later draw lands on a character. A character or arena bucket
/// with nothing left draws again; after 1000 draws without an end the machine pays 50 coins.
SlotDrawResult DrawSlotPrize(const SlotDrawState& state, const SlotRandom& random);

/// The game's own random numbers for the draw.
int SlotRandomRange(int low, int high);

/// 1, 2, 3 or 10 for the upgrade-point prizes, else 0.
int UpgradePointsOf(SlotPrize prize);
/// 50 or 75 for the coin prizes, else 0.
int CoinsOf(SlotPrize prize);

}  // namespace kelto
