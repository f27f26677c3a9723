#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/utilities/singleton_base.h"

namespace kelto {

class AnalyticsSink;
class BaseWrapper;

/// The first generation of analytics: one typed report per kind of thing the player does, passed to every back end.
/// The one back end keeps them in the local sink; nothing leaves the machine.
class AnalyticsManager : public SingletonBase<AnalyticsManager> {
public:
    enum class KeltoCustomEventType {
        StartMission = 0,
        StartNormalMatchAI = 1,
        StartNormalMatch2P = 2,
        MissionModeRewardUpgraded = 3,
        MissionModeNormalReward = 4,
        MatchModeRewardUpgraded = 5,
        MatchModeNormalReward = 6,
        TwoVsTwoClicked = 7,
        TwoVsTwoDismissed = 8,
        IAPClicked = 9,
        MissionSkipped = 10,
        MissionResult = 11,
        FirstMission = 12,
        StartKoth = 13,
        FirstTimeFlow = 14,
        GameResult = 15,
        KothResult = 16,
        FirstTimeInStore = 17,
        StartSuperSoccer1P = 18,
        StartSuperSoccer2P = 19,
        StartSuperSoccerTournament1P = 20,
        Test = 21,
        Test2 = 22
    };
    enum class KeltoFacebookEvents { Login = 0, Logout = 1, RewardsGained = 2, TicketsGained = 3 };
    enum class MissionEvent { Started = 0, Won = 1, Lost = 2, Restarted = 3, Quit = 4 };
    enum class ProductStateEnum {
        PurchaseStarted = 0,
        PurchaseSuccess = 1,
        PurchaseCanceled = 2,
        PurchaseFail = 3,
        PurchaseOpened = 4
    };
    enum class SkinAnalytics {
        OnClickUnlockSkinIAP = 0,
        OnClickUnlockSkinPrizeMachine = 1,
        OnClickUnlockSkinUpgrade = 2
    };
    enum class PrizeMachineAnalytics { OnClickPrizeMachine = 0, OnPrizeWon = 1 };
    enum class AdAnalytics {
        AdStarted = 0,
        AdWatched = 1,
        AdSkipped = 2,
        AdUnavailable = 3,
        AdOffered = 4,
        AdDismissed = 5
    };
    enum class TournamentAnalytics { WinRound = 0, LostRound = 1, StartedRound = 2, TournamentWon = 3 };
    enum class TournamentPrizeAnalytics { PrizeClaimed = 0 };

    using Value = std::variant<std::string, int, bool>;
    using Map = std::vector<std::pair<std::string, Value>>;
    using TextMap = std::vector<std::pair<std::string, std::string>>;

    static void Describe(Type<AnalyticsManager>& type);
    AnalyticsManager();
    ~AnalyticsManager() override;
    /// Its step of the start-up: the back end, told whether the player lets us collect data; ends a frame later.
    Routine Init();

    // Every report goes to each back end in turn; before the start-up there is none and nothing is kept.
    static void LogEvent(const std::string& name, const Map& parameters);
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& paramName, double number);
    /// "Entered:Left".
    static void LogEventMenuEntered(const std::string& menuTransition);
    static void LogEventMenuExited(const std::string&) {}
    static void LogEventCustom(KeltoCustomEventType type, const TextMap& parameters = {});
    static void LogEventSeasonEnd(const std::string&) {}
    static void LogEventCoinsSpent(const std::string& eventName, const std::string& param, int value);
    static void LogEventTicketsSpent(const std::string& eventName, const std::string& param, int value);
    /// Keeps one login and one logout a profile; sends nothing.
    static void LogEventFacebook(KeltoFacebookEvents type);
    static void LogEventOutgoing(const std::string& target, const std::string& url);
    static void LogEventNodeStateChanged(const std::string& newState, int nodeId);
    static void LogMissionEvent(MissionEvent event, int missionId);
    static void LogFirstTimeFlow(int phase);
    static void LogEventSkinAnalytics(SkinAnalytics type, const std::string& skinGroup, const std::string& skinId);
    static void LogEventPrizeMachineAnalytics(PrizeMachineAnalytics type, const std::string& data);
    static void LogEventProduct(const std::string& location, ProductStateEnum state, const std::string& sku);
    static void LogEventAdAnalytics(AdAnalytics type, const std::string& location);
    static void LogEventTournament(TournamentAnalytics type, const std::string& season, int currentTotal,
                                   int lifetimeTotal, int round);
    static void LogEventTournamentPrize(TournamentPrizeAnalytics type, const std::string& season,
                                        const std::string& tier, bool isNewPlayer);
    static void LogEventTournamentFirstTime(TournamentAnalytics type, const std::string& seasonName, int round,
                                            bool isNewPlayer);
    static void LogEventResourceUsage(const std::string& resource, int amount, const std::string& location,
                                      int resourceLeft);
    /// Whether the player lets us collect data; while not, the sink drops every event.
    static void CollectData(bool canCollect);

    /// The sink in the data folder, made on first use.
    static AnalyticsSink& Sink();

private:
    static void EachWrapper(const std::function<void(BaseWrapper&)>& call);

    std::vector<std::unique_ptr<BaseWrapper>> _analytics;
};

/// Lets the reports of the game's floor (`AnalyticsReports`) reach the analytics; the start-up does this once.
void PlugAnalyticsReports();

}  // namespace kelto
