#pragma once
#include <string>
#include <vector>

#include "core/events/nb_event.h"
#include "core/utilities/singleton_base.h"
#include "tournament/prizes/season_tournament_prizes.h"

namespace kelto {

/// The season's prize track: every round pays prize points into the current season; a tier whose points are
/// reached can be opened once, which grants its prizes (coins for what is already owned). When a season is over,
/// the prizes of its reached tiers that were never settled are settled once: refundable ones granted without
/// consumables, the others only recorded.
class TournamentPrizeManager : public SingletonBase<TournamentPrizeManager>, public INBEventObserver {
public:
    static void Describe(Type<TournamentPrizeManager>& type);
    enum class TierState { Opened = 0, Pending = 1, Unattained = 2 };

    /// Its step of the start-up: the season's entries, the old seasons settled, the live one repaired; then it
    /// follows the points and the season.
    Routine Init();

    void UpdatePoints(int points);
    int GetPrizePoints();
    int GetMaxPrizePoints() const;
    /// None without a table for the season.
    const std::vector<TournamentPrizeTier>* GetPrizeTiers() const;
    int GetNextPrizePoints();
    /// The lower end of the bar's segment that holds `points` (the season's points when negative).
    int GetLastPrizePoints(int points);
    int GetCurrentTierNumber(int points) const;
    int GetNextTierNumber(int points) const;
    TierState GetTierState(int requiredPoints);
    /// False while the points are below; else opens the tier (granting it the first time) and true.
    bool OpenTier(int requiredPoints);
    void GiveTier(int requiredPoints);
    void CheckOldPrizes();
    void UpdateCurrentSeasonPrizes();

    const SeasonTournamentPrizes* SeasonTable() const;
    const std::vector<const SeasonTournamentPrizes*>& SeasonPrizes() const { return _seasonPrizes; }

    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "TournamentPrizeManager"; }

private:
    void OnDestroy() override;
    void SeasonEntryCheck();

    std::vector<const SeasonTournamentPrizes*> _seasonPrizes;
    bool _subscribed = false;
};

}  // namespace kelto
