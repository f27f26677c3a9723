#pragma once
#include <string>

#include "core/events/nb_event.h"
#include "core/utilities/singleton_base.h"

namespace kelto {

/// The season every tournament counter is kept under. There is no calendar: the live season is a constant of the
/// build, switched to once at start-up (raising `SeasonUpdated`); until then the key is the first season's.
class TournamentSeasonManager : public SingletonBase<TournamentSeasonManager>, public INBEventObserver {
public:
    static void Describe(Type<TournamentSeasonManager>& type);

    static constexpr const char* FirstSeasonName = "preseason1";
    /// The season this build plays.
    static constexpr const char* LiveSeasonName = "preseason8";

    /// Its step of the start-up: switches to the live season, tells the bus, ends after one frame.
    Routine Init();

    static const std::string& CurrentSeasonName() { return _currentSeasonName; }
    static void SetCurrentSeasonName(std::string name) { _currentSeasonName = std::move(name); }

    /// True while the player has started no first round, or as many in this tournament as ever.
    static bool IsNewPlayer();
    /// Whether any first round was started in the current tournament.
    bool HasPlayedSeason() const;

    void EventHappened(const NBEvent&) override {}
    std::string ObserverId() override { return "TournamentSeasonManager"; }

private:
    static inline std::string _currentSeasonName = FirstSeasonName;
};

}  // namespace kelto
