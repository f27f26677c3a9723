/*
 * Turns a score into stars and compares two scores, in reverse when lower is better.
 */
#include "core/game/daily_koth_challenge.h"

namespace kelto {

int DailyKothChallenge::GetStars(int value) const {
    if (!lowerIsBetter) return (value >= star1) + (value >= star2) + (value >= star3);
    // With limits 300, 200 and 100, a value of 150 earns two stars.
    if (value < 0 || value > star1) return 0;
    if (value > star2) return 1;
    if (value > star3) return 2;
    return 3;
}

bool DailyKothChallenge::IsBetterThan(int newScore, int oldScore) const {
    return lowerIsBetter ? newScore < oldScore || oldScore < 0 : newScore > oldScore;
}

}  // namespace kelto
