/*
 * Turns one random number into a prize by comparing it with rising band limits. The draw changes
 * no profile: it reports what was won, and the caller must grant it and store the spent first
 * prize.
 */
#include "economy/casino/slot_prize_draw.h"

#include "engine/scene/time.h"

namespace kelto {

namespace {
constexpr int MaxDraws = 1000;
}

// Random::Range leaves out its upper end for whole numbers, hence the + 1.
int SlotRandomRange(int low, int high) {
    return Random::Range(low, high + 1);
}

int UpgradePointsOf(SlotPrize prize) {
    switch (prize) {
        case SlotPrize::UpgradePoint1: return 1;
        case SlotPrize::UpgradePoint2: return 2;
        case SlotPrize::UpgradePoint3: return 3;
        case SlotPrize::UpgradePoint10: return 10;
        default: return 0;
    }
}

int CoinsOf(SlotPrize prize) {
    switch (prize) {
        case SlotPrize::Coins125: return 50;
        case SlotPrize::Coins250: return 75;
        default: return 0;
    }
}

SlotDrawResult DrawSlotPrize(const SlotDrawState& state, const SlotRandom& random) {
    // Early on characters and arenas come far more often.
    const int car = state.ownedCars < 3 ? 35 : 3;
    const int level = state.ownedLevels < 3 ? 30 : 12;
    // Last number of the arena band. With 3 and 12 it is 15, so r runs from 1 to 80: 1-3
    // character, 4-15 arena, 16-50 one point, 51-65 two, 66-70 three, 71-72 ten, 73-78 50 coins,
    // 79-80 75 coins.
    const int a = car + level;
    bool firstUpgradePointWon = state.firstUpgradePointWon;

    SlotDrawResult result;
    auto coins = [&](SlotPrize prize) {
        result.prize = prize;
        result.coins = CoinsOf(prize);
        return result;
    };
    auto points = [&](SlotPrize prize) {
        // With no character to upgrade, 50 coins replace the points; the pick below needs a list
        // that is not empty.
        if (state.upgradableCars.empty()) return coins(SlotPrize::Coins125);
        result.prize = prize;
        const int pick = random(0, static_cast<int>(state.upgradableCars.size()) - 1);
        result.upgradeCarId = state.upgradableCars[static_cast<size_t>(pick)];
        return result;
    };

    for (int draw = 0; draw < MaxDraws; ++draw) {
        int r = random(1, a + 65);
        if (!firstUpgradePointWon) {
            firstUpgradePointWon = true;
            result.firstUpgradePointSpent = true;
            // The top of the three-point band.
            r = a + 55;
        } else if (!state.firstCarWon && state.ownedCars <= 1) {
            // Forced on each pass, so with no locked character the loop runs out and pays 50
            // coins.
            r = car;
        }

        if (r <= car) {
            if (!state.lockedCarExists) continue;
            result.prize = SlotPrize::Car;
            return result;
        }
        if (r <= a) {
            if (!state.lockedLevelExists) continue;
            result.prize = SlotPrize::Level;
            return result;
        }
        if (r <= a + 35) return points(SlotPrize::UpgradePoint1);
        if (r <= a + 50) return points(SlotPrize::UpgradePoint2);
        if (r <= a + 55) return points(SlotPrize::UpgradePoint3);
        if (r <= a + 57) return points(SlotPrize::UpgradePoint10);
        if (r <= a + 63) return coins(SlotPrize::Coins125);
        return coins(SlotPrize::Coins250);
    }
    return coins(SlotPrize::Coins125);
}

}  // namespace kelto
