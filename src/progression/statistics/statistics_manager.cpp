#include "progression/statistics/statistics_manager.h"

#include "core/game/game_manager.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(StatisticsManager);

void StatisticsManager::Describe(Type<StatisticsManager>&) {}

namespace {

constexpr int FirstTier = 1, LastTier = 5;

// A tally missing a tier counts it 0; keys outside the tiers are ignored.
int SumOfTiers(const std::optional<SerializableDictionary<int32_t, int32_t>> KeltoStatistics::*tally) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile() || !game->PlayerData().KeltoStatistics) return 0;
    const auto& counts = (*game->PlayerData().KeltoStatistics).*tally;
    if (!counts) return 0;
    int sum = 0;
    for (int tier = FirstTier; tier <= LastTier; ++tier)
        if (const int32_t* count = counts->Find(tier)) sum += *count;
    return sum;
}

}  // namespace

int StatisticsManager::GetCurrentSeasonRoundsWon() {
    return SumOfTiers(&KeltoStatistics::CurrentTournamentRoundsWon);
}

int StatisticsManager::GetCurrentSeasonRoundsStarted() {
    return SumOfTiers(&KeltoStatistics::CurrentTournamentRoundsStarted);
}

Routine StatisticsManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
