/*
 * Passes typed reports from static methods to the back ends held by the singleton. Init fills that
 * list, and EachWrapper walks it for each report, adding shared context such as the active tree
 * where a report needs it. Until the manager exists and Init has run, those reports are dropped
 * without an error. Facebook events are the exception: they only set flags in the player's
 * profile. PlugAnalyticsReports connects the hooks of AnalyticsReports to these methods and to the
 * other two analytics classes.
 */
#include "services/analytics/analytics_manager.h"

#include "core/events/analytics_reports.h"
#include "core/game/game_manager.h"
#include "engine/platform/analytics_sink.h"
#include "engine/platform/paths.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_manager_v2.h"
#include "services/analytics/analytics_wrapper.h"
#include "services/analytics/data_collection_settings.h"

namespace kelto {

KELTO_COMPONENT(AnalyticsManager);
KELTO_ENUM_AS(MissionEvent, AnalyticsManager::MissionEvent, Started, Won, Lost, Restarted, Quit);
KELTO_ENUM_AS(ProductStateEnum, AnalyticsManager::ProductStateEnum, PurchaseStarted, PurchaseSuccess, PurchaseCanceled,
              PurchaseFail, PurchaseOpened);
KELTO_ENUM_AS(SkinAnalytics, AnalyticsManager::SkinAnalytics, OnClickUnlockSkinIAP, OnClickUnlockSkinPrizeMachine,
              OnClickUnlockSkinUpgrade);
KELTO_ENUM_AS(PrizeMachineAnalytics, AnalyticsManager::PrizeMachineAnalytics, OnClickPrizeMachine, OnPrizeWon);
KELTO_ENUM_AS(AdAnalytics, AnalyticsManager::AdAnalytics, AdStarted, AdWatched, AdSkipped, AdUnavailable, AdOffered,
              AdDismissed);
KELTO_ENUM_AS(TournamentAnalytics, AnalyticsManager::TournamentAnalytics, WinRound, LostRound, StartedRound,
              TournamentWon);
KELTO_ENUM_AS(TournamentPrizeAnalytics, AnalyticsManager::TournamentPrizeAnalytics, PrizeClaimed);

void AnalyticsManager::Describe(Type<AnalyticsManager>&) {}

// Constructor and destructor are defined here rather than in the header, where BaseWrapper is only
// forward declared: destroying the vector's unique_ptrs needs the complete type.
AnalyticsManager::AnalyticsManager() = default;
AnalyticsManager::~AnalyticsManager() = default;

namespace {
// The categories and the tree that progression reports carry.
constexpr const char* ProgressionCategory = "MissionProgression";
constexpr const char* MissionCategory = "MissionEvents";

// Falls back to "test" when there is no game manager, so a report sent that early still carries a
// tree name.
std::string ActiveTree() {
    GameManager* game = GameManager::Instance();
    return game ? game->activeTree : std::string("test");
}
}  // namespace

// Clearing first keeps a second run from adding a second wrapper, which would report everything
// twice. The wrapper is initialised before it is told the collection setting. The closing co_await
// also makes this function a coroutine, which its Routine result relies on.
Routine AnalyticsManager::Init() {
    _analytics.clear();
    _analytics.push_back(std::make_unique<OrvaneWrapper>());
    for (auto& wrapper : _analytics) wrapper->Initialize();
    for (auto& wrapper : _analytics) wrapper->CollectData(DataCollectionSettings::IsAllowedToCollectData());
    co_await NextFrame();
}

// Runs the call on each wrapper in turn before returning, which is why the reports can capture
// their arguments by reference. A call that kept its lambda for later would be left with dangling
// references. The call must not add or remove wrappers, since the loop is iterating over that same
// vector.
void AnalyticsManager::EachWrapper(const std::function<void(BaseWrapper&)>& call) {
    AnalyticsManager* manager = Instance();
    if (!manager) return;
    for (auto& wrapper : manager->_analytics) call(*wrapper);
}

// The data folder is read once, on the first call; a later change of the path does not move the
// sink. It belongs to no instance, so it outlives the manager.
AnalyticsSink& AnalyticsManager::Sink() {
    static AnalyticsSink sink(Paths::DataFolder());
    return sink;
}

void AnalyticsManager::LogEvent(const std::string& name, const Map& parameters) {
    EachWrapper([&](BaseWrapper& w) { w.LogEvent(name, parameters); });
}

void AnalyticsManager::LogEvent(const std::string& name) {
    EachWrapper([&](BaseWrapper& w) { w.LogEvent(name); });
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& paramName, double number) {
    EachWrapper([&](BaseWrapper& w) { w.LogEvent(name, paramName, number); });
}

// Splits at the first colon: "Store:Menu" gives enter "Store" and exit "Menu", while "A:B:C" gives
// exit "B:C". Without a colon the whole text is the entered menu and exit is empty. That case
// needs its own check, because npos + 1 wraps to 0 and would copy the whole text into exit.
void AnalyticsManager::LogEventMenuEntered(const std::string& menuTransition) {
    const size_t colon = menuTransition.find(':');
    const std::string enter = menuTransition.substr(0, colon);
    const std::string exit = colon == std::string::npos ? std::string() : menuTransition.substr(colon + 1);
    EachWrapper([&](BaseWrapper& w) { w.LogEventMenuEntered(enter, exit); });
}

void AnalyticsManager::LogEventCustom(KeltoCustomEventType type, const TextMap& parameters) {
    EachWrapper([&](BaseWrapper& w) { w.LogEventCustom(type, parameters); });
}

void AnalyticsManager::LogEventCoinsSpent(const std::string& eventName, const std::string& param, int value) {
    EachWrapper([&](BaseWrapper& w) { w.LogEventCoinsSpent(eventName, param, value); });
}

void AnalyticsManager::LogEventTicketsSpent(const std::string& eventName, const std::string& param, int value) {
    EachWrapper([&](BaseWrapper& w) { w.LogEventTicketsSpent(eventName, param, value); });
}

// The profile is touched only once HasProfile confirms it. The two flags are independent: a logout
// does not clear the login flag, so a later login changes nothing. The other event types leave the
// profile as it is. The flags change in memory here, and no save is requested.
void AnalyticsManager::LogEventFacebook(KeltoFacebookEvents type) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    PlayerDataObject& p = game->PlayerData();
    if (type == KeltoFacebookEvents::Logout) {
        if (p.hasLoggedOutOfFacebook) return;
        p.hasLoggedOutOfFacebook = true;
    } else if (type == KeltoFacebookEvents::Login) {
        if (p.hasLoggedInToFacebook) return;
        p.hasLoggedInToFacebook = true;
    }
    // The back ends send nothing for it.
}

void AnalyticsManager::LogEventOutgoing(const std::string& target, const std::string& url) {
    EachWrapper([&](BaseWrapper& w) { w.LogEventOutgoing(target, url); });
}

// The tree is read once before the loop, so each wrapper gets the same one. Node changes go under
// the progression category, while LogMissionEvent uses the mission events category with the same
// tree.
void AnalyticsManager::LogEventNodeStateChanged(const std::string& newState, int nodeId) {
    const std::string tree = ActiveTree();
    EachWrapper([&](BaseWrapper& w) { w.LogEventNodeStateChanged(newState, nodeId, ProgressionCategory, tree); });
}

void AnalyticsManager::LogMissionEvent(MissionEvent event, int missionId) {
    const std::string tree = ActiveTree();
    EachWrapper([&](BaseWrapper& w) { w.LogMissionEvent(event, missionId, MissionCategory, tree); });
}

void AnalyticsManager::LogFirstTimeFlow(int phase) {
    EachWrapper([&](BaseWrapper& w) { w.LogFirstTimeFlow(phase); });
}

void AnalyticsManager::LogEventSkinAnalytics(SkinAnalytics type, const std::string& skinGroup,
                                             const std::string& skinId) {
    EachWrapper([&](BaseWrapper& w) { w.LogEventSkin(type, skinGroup, skinId); });
}

void AnalyticsManager::LogEventPrizeMachineAnalytics(PrizeMachineAnalytics type, const std::string& data) {
    EachWrapper([&](BaseWrapper& w) { w.LogEventPrizeMachine(type, data); });
}

void AnalyticsManager::LogEventProduct(const std::string& location, ProductStateEnum state, const std::string& sku) {
    EachWrapper([&](BaseWrapper& w) { w.LogEventProduct(location, state, sku); });
}

void AnalyticsManager::LogEventAdAnalytics(AdAnalytics type, const std::string& location) {
    EachWrapper([&](BaseWrapper& w) { w.LogEventAdAnalytics(type, location); });
}

void AnalyticsManager::LogEventTournament(TournamentAnalytics type, const std::string& season, int currentTotal,
                                          int lifetimeTotal, int round) {
    EachWrapper([&](BaseWrapper& w) { w.LogEventTournament(type, season, currentTotal, lifetimeTotal, round); });
}

void AnalyticsManager::LogEventTournamentPrize(TournamentPrizeAnalytics type, const std::string& season,
                                               const std::string& tier, bool isNewPlayer) {
    EachWrapper([&](BaseWrapper& w) { w.LogEventTournamentPrize(type, season, tier, isNewPlayer); });
}

void AnalyticsManager::LogEventTournamentFirstTime(TournamentAnalytics type, const std::string& seasonName, int round,
                                                   bool isNewPlayer) {
    EachWrapper([&](BaseWrapper& w) { w.LogEventTournamentFirstTime(type, seasonName, round, isNewPlayer); });
}

void AnalyticsManager::LogEventResourceUsage(const std::string& resource, int amount, const std::string& location,
                                             int resourceLeft) {
    EachWrapper([&](BaseWrapper& w) { w.LogEventResourceUsage(resource, amount, location, resourceLeft); });
}

// Reaches only the wrappers that exist now and does not store the choice. Init reads
// DataCollectionSettings again, so a choice that is not recorded there is lost when Init next
// runs.
void AnalyticsManager::CollectData(bool canCollect) {
    EachWrapper([&](BaseWrapper& w) { w.CollectData(canCollect); });
}

// The hooks hold static functions and lambdas without captures, so plugging them needs no manager
// instance and leaves no pointer to one behind. Plugging again just assigns the same targets.
void PlugAnalyticsReports() {
    AnalyticsReports::resourceUsage = &AnalyticsManager::LogEventResourceUsage;
    AnalyticsReports::coinsSpent = &AnalyticsManager::LogEventCoinsSpent;
    // Event is overloaded, so the lambda's arguments select the version that takes a parameter
    // map.
    AnalyticsReports::event = [](const std::string& name, const std::vector<std::string>& hierarchy,
                                 const AnalyticsReports::Parameters& parameters) {
        AnalyticsController::Event(name, hierarchy, parameters);
    };
    AnalyticsReports::experimentGroup = &AnalyticsManagerV2::SetABTestGroup;
    // The test variable goes out as a custom Test2 event with a single "TestVariable" pair, so it
    // follows the same path through EachWrapper as other custom events.
    AnalyticsReports::remoteSettingsTest = [](const std::string& testVariable) {
        AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::Test2,
                                         {{"TestVariable", testVariable}});
    };
}

}  // namespace kelto
