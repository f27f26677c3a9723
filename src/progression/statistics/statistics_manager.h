#pragma once
#include <optional>
#include <string>

#include "core/events/nb_event.h"
#include "core/utilities/singleton_base.h"
#include "save/serializable_dictionary.h"

namespace kelto {

/// Counts the tournament rounds started, won and lost by round, and the tournaments won, for the season and for
/// good, from the tournament's events; each count is reported to analytics. The season's sums of rounds started
/// and won move the leaderboard's rivals on.
class StatisticsManager : public SingletonBase<StatisticsManager>, public INBEventObserver {
public:
    static void Describe(Type<StatisticsManager>& type);
    ~StatisticsManager() override;
    /// Its step of the start-up: asks for a save and listens to the tournament's events.
    Routine Init();

    void EventHappened(const NBEvent& se) override;
    std::string ObserverId() override { return "StatisticsManager"; }
    /// Adds to a round's count this season and for good, and reports it.
    static void UpdateValue(int eventType, std::optional<SerializableDictionary<int32_t, int32_t>>& current,
                            std::optional<SerializableDictionary<int32_t, int32_t>>& total, int key, int data);

    /// The rounds won in the current season's tournaments: the tally of the rounds 1 to 5.
    static int GetCurrentSeasonRoundsWon();
    static int GetCurrentSeasonRoundsStarted();

private:
    void Listen(bool listen);
    bool _listening = false;
};

}  // namespace kelto
