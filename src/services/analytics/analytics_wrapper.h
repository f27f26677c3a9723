#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/analytics/analytics_manager.h"

namespace kelto {

/// One analytics event as a back end receives it: a name, named values in the order added, and an optional value
/// text (added under "Value" when it is not empty).
struct AnalyticsEvent {
    using Value = std::variant<std::string, int, bool>;
    std::string name;
    std::optional<std::vector<std::pair<std::string, Value>>> parameters;
    std::string value;
};

/// A back end of the analytics: turns each typed report into an event and delivers it its own way.
class BaseWrapper {
public:
    using Map = std::vector<std::pair<std::string, AnalyticsEvent::Value>>;
    using TextMap = std::vector<std::pair<std::string, std::string>>;

    virtual ~BaseWrapper() = default;
    virtual std::string TypeName() const { return "BaseWrapper"; }
    virtual void Initialize();
    virtual void CollectData(bool canCollect);

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const Map& parameters);
    /// The number travels no further: the numeric overloads send the bare name.
    void LogEvent(const std::string& name, const std::string& paramName, double number);
    void LogEventMenuEntered(const std::string& menuEnter, const std::string& menuExit);
    /// Raises std::out_of_range for a type outside the table.
    void LogEventCustom(AnalyticsManager::KeltoCustomEventType type, const TextMap& parameters);
    void LogEventCoinsSpent(const std::string& eventName, const std::string& param, int value);
    void LogEventTicketsSpent(const std::string& eventName, const std::string& param, int value);
    void LogEventOutgoing(const std::string& target, const std::string& url);
    void LogEventNodeStateChanged(const std::string& newState, int nodeId, const std::string& category,
                                  const std::string& tree);
    void LogMissionEvent(AnalyticsManager::MissionEvent event, int missionId, const std::string& category,
                         const std::string& tree);
    void LogFirstTimeFlow(int phase);
    void LogEventSkin(AnalyticsManager::SkinAnalytics type, const std::string& skinGroup, const std::string& skinId);
    void LogEventPrizeMachine(AnalyticsManager::PrizeMachineAnalytics type, const std::string& data);
    void LogEventProduct(const std::string& location, AnalyticsManager::ProductStateEnum state,
                         const std::string& productSKU);
    void LogEventAdAnalytics(AnalyticsManager::AdAnalytics eventType, const std::string& location);
    void LogEventTournament(AnalyticsManager::TournamentAnalytics eventType, const std::string& currentSeason,
                            int currentValue, int lifetimeValue, int roundNumber);
    void LogEventTournamentPrize(AnalyticsManager::TournamentPrizeAnalytics eventType, const std::string& season,
                                 const std::string& tier, bool isNewPlayer);
    void LogEventTournamentFirstTime(AnalyticsManager::TournamentAnalytics eventType, const std::string& seasonName,
                                     int round, bool newPlayer);
    void LogEventResourceUsage(const std::string& resource, int amount, const std::string& location, int resourceLeft);

protected:
    /// Delivers one built event.
    virtual void SendAnalytic(const AnalyticsEvent& event);
};

/// The back end in use: every event goes to the local sink, and nowhere while the player limits tracking.
class OrvaneWrapper : public BaseWrapper {
public:
    std::string TypeName() const override { return "OrvaneWrapper"; }
    void CollectData(bool canCollect) override;

protected:
    void SendAnalytic(const AnalyticsEvent& event) override;
};

}  // namespace kelto
