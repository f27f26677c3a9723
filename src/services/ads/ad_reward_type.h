#pragma once

namespace kelto {

/// What a rewarded video pays. The video flow pays coins and tickets itself; the caller's watched action pays the
/// rest.
enum class AdRewardType {
    None = 0,
    Coins = 1,
    SkipMissionWaitTime = 2,
    SkipMission = 3,
    DoubleMissionRewardCoins = 4,
    UseCowBall = 5,
    TwoVsTwo = 6,
    Tickets = 7,
    SpecialRules = 8,
    LastChance = 9,
    Booster = 10
};

}  // namespace kelto
