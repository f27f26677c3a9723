/*
 * Turns typed game reports into AnalyticsEvent values and passes them all through one virtual
 * method, SendAnalytic. The base version of that method discards the event, so a back end becomes
 * useful by overriding it. OrvaneWrapper does so: it folds the value text into the parameters,
 * logs the event in debug builds and records it in the sink that AnalyticsManager supplies. Custom
 * events take their name, value and permitted keys from a fixed table instead of from the caller.
 */
#include "services/analytics/analytics_wrapper.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/platform/analytics_sink.h"
#include "engine/scene/enum_names.h"

namespace kelto {

namespace {

// Which of the caller's keys a custom event carries.
enum class Copy { None, All, Named };

// The name and value go straight into the event. An empty value means that OrvaneWrapper adds no
// "Value" parameter.
struct CustomRow {
    const char* name;
    const char* value;
    Copy copy;
    std::vector<std::pair<const char*, const char*>> keys;  // sent name, caller's key; for Named rows
};

// A row is found by the number of its KeltoCustomEventType, so the rows must stay in the order of
// that enum: number 13 is the "Koth" row. Inserting a row in the middle shifts the meaning of
// those after it. If the array size is raised without adding a row, the last one has a null name,
// from which no std::string can be built.
const std::array<CustomRow, 23>& CustomRows() {
    static const std::array<CustomRow, 23> rows{{
        {"GameType", "Challenge", Copy::None, {}},
        {"GameType", "1PMatch", Copy::None, {}},
        {"GameType", "2PMatch", Copy::None, {}},
        {"GameReward", "ChallengeRewardAd", Copy::None, {}},
        {"GameReward", "ChallengeReward", Copy::None, {}},
        {"GameReward", "MatchRewardAd", Copy::None, {}},
        {"GameReward", "MatchReward", Copy::None, {}},
        {"TwoVsTwo", "Started", Copy::None, {}},
        {"TwoVsTwo", "Dismissed", Copy::None, {}},
        {"IAPBought", "", Copy::Named, {{"SKU", "SKU"}}},
        {"ChallengeSkipped", "", Copy::None, {}},
        {"MatchResults", "ChallengeResult", Copy::All, {}},
        {"FirstMission", "", Copy::Named, {{"Level", "Level"}, {"Type", "Type"}}},
        {"GameType", "Koth", Copy::Named, {{"KothID", "kothID"}}},
        {"FirstTimeFlow", "", Copy::All, {}},
        {"MatchResults", "GameResult", Copy::All, {}},
        {"MatchResults", "KothResult", Copy::None, {}},
        {"General", "FirstTimeInStore", Copy::None, {}},
        {"GameType", "1PSuperSoccer", Copy::None, {}},
        {"GameType", "2PSuperSoccer", Copy::None, {}},
        {"GameType", "1PSuperSoccerTournament", Copy::None, {}},
        {"Test", "", Copy::All, {}},
        {"Test2", "", Copy::All, {}},
    }};
    return rows;
}

// Tries text, then int, and takes what is left as a flag. A further type added to the variant
// needs its own branch here, or std::get raises std::bad_variant_access.
std::string Shown(const AnalyticsEvent::Value& value) {
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    if (auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    return std::get<bool>(value) ? "True" : "False";
}

}  // namespace

void BaseWrapper::Initialize() {
    Log::Info("Initialized: " + TypeName());
}

void BaseWrapper::CollectData(bool canCollect) {
    Log::Info(fmt::format("{} Collects data: {}", TypeName(), canCollect ? "True" : "False"));
}

// Does nothing, so a plain BaseWrapper accepts each report and delivers none.
void BaseWrapper::SendAnalytic(const AnalyticsEvent&) {}

void BaseWrapper::LogEvent(const std::string& name) {
    // No parameter list at all, as opposed to an empty one; code that reads the optional has to
    // test it first.
    SendAnalytic({name, std::nullopt, ""});
}

void BaseWrapper::LogEvent(const std::string& name, const Map& parameters) {
    SendAnalytic({name, parameters, ""});
}

void BaseWrapper::LogEvent(const std::string& name, const std::string&, double) {
    SendAnalytic({name, std::nullopt, ""});
}

void BaseWrapper::LogEventMenuEntered(const std::string& menuEnter, const std::string& menuExit) {
    SendAnalytic({"MenuTransition", Map{{"Enter", menuEnter}, {"Exit", menuExit}}, ""});
}

// Looks up the row for the type, then copies none, all or a chosen few of the caller's parameters,
// as the row says.
void BaseWrapper::LogEventCustom(AnalyticsManager::KeltoCustomEventType type, const TextMap& parameters) {
    // A negative enum value wraps to a huge index here, so the one upper-bound check catches it
    // too. That check must come before the lookup, because operator[] does not test the range.
    const size_t index = static_cast<size_t>(type);
    if (index >= CustomRows().size()) throw std::out_of_range(fmt::format("No custom event of type {}", index));
    const CustomRow& row = CustomRows()[index];
    AnalyticsEvent event{row.name, std::nullopt, row.value};
    if (row.copy == Copy::All) {
        // Creates the list before filling it, so the event has one even when the caller passed no
        // parameters.
        event.parameters.emplace();
        for (const auto& [key, value] : parameters) event.parameters->emplace_back(key, value);
    } else if (row.copy == Copy::Named) {
        event.parameters.emplace();
        // The row's keys lead, so the sent order is the row's and not the caller's. For
        // "FirstMission", a caller giving Type, Level and Mode sends Level, then Type, and Mode is
        // left out. A key the caller did not give is skipped, one given twice is sent twice, and
        // the match is case-sensitive: the "Koth" row looks for "kothID" and sends it as "KothID".
        for (const auto& [sent, key] : row.keys)
            for (const auto& [given, value] : parameters)
                if (given == key) event.parameters->emplace_back(sent, value);
    }
    SendAnalytic(event);
}

void BaseWrapper::LogEventCoinsSpent(const std::string& eventName, const std::string& param, int value) {
    // The amount stays an int in the event, which is what lets OrvaneWrapper record it as a number
    // instead of text.
    SendAnalytic({"Coins Used", Map{{"Type", eventName}, {"Data", param}, {"Amount", value}}, ""});
}

void BaseWrapper::LogEventTicketsSpent(const std::string& eventName, const std::string& param, int value) {
    SendAnalytic({"Tickets Used", Map{{"Type", eventName}, {"Data", param}, {"Amount", value}}, ""});
}

void BaseWrapper::LogEventOutgoing(const std::string& target, const std::string& url) {
    // The target itself becomes the event name and the address travels as the value text, so
    // OrvaneWrapper records it under "Value".
    SendAnalytic({target, std::nullopt, url});
}

void BaseWrapper::LogEventNodeStateChanged(const std::string& newState, int nodeId, const std::string& category,
                                           const std::string& tree) {
    // The category is the event name here, so each category is recorded as an event of its own.
    SendAnalytic({category, Map{{"Tree", tree}, {"Node", nodeId}, {"State", newState}}, ""});
}

void BaseWrapper::LogMissionEvent(AnalyticsManager::MissionEvent event, int missionId, const std::string& category,
                                  const std::string& tree) {
    SendAnalytic({category, Map{{"Tree", tree}, {"Mission", missionId}, {"State", EnumName(event)}}, ""});
}

void BaseWrapper::LogFirstTimeFlow(int phase) {
    // Shares its event name with the custom "FirstTimeFlow" row, but Phase is an int here, while
    // the custom row carries only texts.
    SendAnalytic({"FirstTimeFlow", Map{{"Phase", phase}}, ""});
}

void BaseWrapper::LogEventSkin(AnalyticsManager::SkinAnalytics type, const std::string& skinGroup,
                               const std::string& skinId) {
    SendAnalytic({"SkinAnalytics", Map{{"Type", EnumName(type)}, {"SkinID", skinId}, {"SkinGroup", skinGroup}}, ""});
}

void BaseWrapper::LogEventPrizeMachine(AnalyticsManager::PrizeMachineAnalytics type, const std::string& data) {
    // The price is passed as text, so even a string of digits reaches the sink as text.
    SendAnalytic({"PrizeMachineAnalytics", Map{{"Type", EnumName(type)}, {"Price", data}}, ""});
}

void BaseWrapper::LogEventProduct(const std::string& location, AnalyticsManager::ProductStateEnum state,
                                  const std::string& productSKU) {
    SendAnalytic(
        {"ProductPurchased", Map{{"Product", productSKU}, {"State", EnumName(state)}, {"Location", location}}, ""});
}

void BaseWrapper::LogEventAdAnalytics(AnalyticsManager::AdAnalytics eventType, const std::string& location) {
    // The event type is the parameter's key and the location its value, so different types show up
    // as different parameters of one event.
    SendAnalytic({"AdAnalytics", Map{{EnumName(eventType), location}}, ""});
}

namespace {
// "WinRound3" for round 3; the won tournament has no round.
std::string RoundName(AnalyticsManager::TournamentAnalytics type, int round) {
    if (type == AnalyticsManager::TournamentAnalytics::TournamentWon) return EnumName(type);
    return EnumName(type) + std::to_string(round);
}
}  // namespace

void BaseWrapper::LogEventTournament(AnalyticsManager::TournamentAnalytics eventType, const std::string& currentSeason,
                                     int currentValue, int lifetimeValue, int roundNumber) {
    // The first key depends on both the type and the round, so a reader of these events cannot
    // look for one fixed key. The two totals keep fixed keys and stay numbers.
    SendAnalytic({"TournamentAnalytics",
                  Map{{RoundName(eventType, roundNumber), currentSeason},
                      {"CurrentTotal", currentValue},
                      {"LifetimeTotal", lifetimeValue}},
                  ""});
}

void BaseWrapper::LogEventTournamentPrize(AnalyticsManager::TournamentPrizeAnalytics eventType,
                                          const std::string& season, const std::string& tier, bool isNewPlayer) {
    SendAnalytic({"TournamentPrizeAnalytics",
                  Map{{EnumName(eventType), tier}, {"Season", season}, {"IsNewPlayer", isNewPlayer}}, ""});
}

void BaseWrapper::LogEventTournamentFirstTime(AnalyticsManager::TournamentAnalytics eventType,
                                              const std::string& seasonName, int round, bool newPlayer) {
    SendAnalytic(
        {"TournamentFirstTime", Map{{RoundName(eventType, round), seasonName}, {"IsNewPlayer", newPlayer}}, ""});
}

void BaseWrapper::LogEventResourceUsage(const std::string& resource, int amount, const std::string& location,
                                        int resourceLeft) {
    SendAnalytic(
        {"ResourceUsage",
         Map{{"Resource", resource}, {"Amount", amount}, {"Location", location}, {"ResourceLeft", resourceLeft}}, ""});
}

void OrvaneWrapper::CollectData(bool canCollect) {
    BaseWrapper::CollectData(canCollect);
    // The sink's flag has the opposite sense: leave to collect means tracking is not limited.
    AnalyticsManager::Sink().SetTrackingLimited(!canCollect);
}

void OrvaneWrapper::SendAnalytic(const AnalyticsEvent& built) {
    // Works on a copy because the event is const and may gain a "Value" parameter.
    AnalyticsEvent event = built;
    if (!event.value.empty()) {
        // An event without parameters needs its list created first, since an empty optional must
        // not be dereferenced. The custom event "GameType" with value "Challenge" thus ends up
        // with the single parameter Value = Challenge.
        if (!event.parameters) event.parameters.emplace();
        event.parameters->emplace_back("Value", event.value);
    }
    // Runs after the value was folded in, so the log shows the same parameters that are recorded.
    if (IsDebugBuild()) {
        std::string line = "<color=Green>OrvaneAnalytics->" + event.name + " <Start> </color>\n";
        if (event.parameters)
            for (const auto& [key, value] : *event.parameters) line += key + ":" + Shown(value) + "\n";
        Log::Info(line + "OrvaneAnalytics->" + event.name + " <End>");
    }
    std::vector<AnalyticsParameter> values;
    if (event.parameters)
        for (const auto& [key, value] : *event.parameters) {
            // Whole numbers are recorded as doubles, while texts and flags go as text: 50 becomes
            // 50.0 and true becomes "True".
            if (auto* number = std::get_if<int>(&value)) {
                values.push_back({key, static_cast<double>(*number)});
            } else {
                values.push_back({key, Shown(value)});
            }
        }
    // Consent is not tested in this method; CollectData has passed the limit on to the sink.
    AnalyticsManager::Sink().Record(event.name, values);
}

}  // namespace kelto
