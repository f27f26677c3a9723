#pragma once
#include <string>

#include "core/events/nb_event.h"
#include "core/utilities/singleton_base.h"
#include "save/serializable_dictionary.h"

namespace kelto {

/// Three tournament counters per season, kept in the profile's statistics: rank points, round wins and trophies
/// (tournaments won). A lifetime value sums every season's entry. The updates raise their events with the amount
/// added and leave the save to their callers.
class TournamentRankManager : public SingletonBase<TournamentRankManager>, public INBEventObserver {
public:
    static void Describe(Type<TournamentRankManager>& type);
    /// Its step of the start-up: the season's entries, then one frame.
    Routine Init();

    /// Gives the current season an entry of 0 in each store that lacks one; saves when one was added.
    void InitSeasonData();

    void UpdateRankPoints(int rankPoints);
    void UpdateWins(int wins);
    void UpdateTrophies(int trophies);

    int GetSeasonRankPoints() const;
    int GetSeasonWins() const;
    int GetSeasonTrophies() const;
    int GetLifetimeRankPoints() const;
    int GetLifetimeWins() const;
    int GetLifetimeTrophies() const;
    static int SumIntData(const SerializableDictionary<std::string, int32_t>& data);

    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "TournamentRankManager"; }

private:
    void OnDestroy() override;
    bool _subscribed = false;
};

}  // namespace kelto
