#pragma once
#include "core/startup/singleton_base.h"

namespace kelto {

/// The player's statistics: rounds and matches played and won, per season too.
/// For now it holds only its part of the start-up.
class StatisticsManager : public SingletonBase<StatisticsManager> {
public:
    static void Describe(Type<StatisticsManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();

    /// The rounds won in the current season's tournaments: the tally of the tiers 1 to 5.
    static int GetCurrentSeasonRoundsWon();
    static int GetCurrentSeasonRoundsStarted();
};

}  // namespace kelto
