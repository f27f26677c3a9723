/*
 * Builds flat records for the second analytics and stores them in the sink that AnalyticsManager
 * supplies. A DravikWrapper report lists its own fields, Send puts the player's balances in front,
 * and SendEvent decides whether the record is kept and converts its values. The decision rests on
 * canCollectData, which starts as false, so nothing is kept until CanCollectData has been called
 * with true. BaseWrapperV2 answers the same calls with log lines alone.
 */
#include "services/analytics/analytics_wrapper_v2.h"

#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/platform/analytics_sink.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"

namespace kelto {

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The default branch covers Unknown and also a number outside the enum.
std::string AdTypeName(AnalyticsManagerV2::AdType type) {
    switch (type) {
        case AnalyticsManagerV2::AdType::Interstitial: return "Interstitial";
        case AnalyticsManagerV2::AdType::RewardedVideo: return "RewardedVideo";
        default: return "Unknown";
    }
}

std::string Shown(const RecordValue& value) {
    // The lambda is compiled once for each type in the variant, and if constexpr keeps only the
    // branch that fits. The decay_t is needed because the argument arrives as a const reference,
    // which would match neither std::string nor bool.
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                // Flags need their own branch because fmt would write them in lower case, as
                // "true", unlike the rest of the log.
                return TrueFalse(v);
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

}  // namespace

void BaseWrapperV2::Say(const std::string& message) const {
    // The prefix comes from the premessage field, not from TypeName. With its default value, Init
    // logs "Analytics BaseWrapperV2: Initialize called".
    Log::Info("Analytics " + premessage + ": " + message + " called");
}

void BaseWrapperV2::Init() {
    Say("Initialize");
}

void BaseWrapperV2::CanCollectData(bool canCollect) {
    Say(std::string("CanCollectData - ") + TrueFalse(canCollect));
}

void BaseWrapperV2::SendGameStarted() {
    Say("GameStarted");
}

void BaseWrapperV2::AdStarted(AnalyticsManagerV2::AdType type, const std::string& location) {
    Say("AdStarted: " + AdTypeName(type) + " : " + location);
}

void BaseWrapperV2::AdViewed(AnalyticsManagerV2::AdType type, const std::string& location, const std::string& reward) {
    Say("AdViewed: " + AdTypeName(type) + " : " + location + " : " + reward);
}

void BaseWrapperV2::Payment(AnalyticsManagerV2::PaymentType, const std::string& productId, float valueInUsd,
                            float valueInCurrent, const std::string& currentCurrency) {
    // The payment type is written as a fixed word because Unknown is the only value its enum has;
    // the same holds for the reward type below.
    Say(fmt::format("Payment: Unknown : {} : {} : {} : {}", productId, valueInUsd, valueInCurrent, currentCurrency));
}

void BaseWrapperV2::Reward(AnalyticsManagerV2::RewardType, const std::string& name, int amount,
                           const std::string& rewardSource, const std::string& rewardSourceProductId,
                           bool wasDuplicate) {
    Say(fmt::format("Reward: Unknown : {} : {} : {} : {} : {}", name, amount, rewardSource, rewardSourceProductId,
                    TrueFalse(wasDuplicate)));
}

void BaseWrapperV2::TutorialStep(const std::string& stepName, int stepNumber, int groupNumber) {
    // The group comes first in the text, although it is the last argument: step 2 "Jump" of group
    // 1 reads "1 : Jump : 2".
    Say(fmt::format("Tutorial Step: {} : {} : {}", groupNumber, stepName, stepNumber));
}

void BaseWrapperV2::SetABTestGroup(const std::string& experimentName, const std::string& variant, bool wasOnline) {
    Say("SetABTestGroup: " + experimentName + " : " + variant + " : " + TrueFalse(wasOnline));
}

RecordPairs DravikWrapper::GetGenericEventData() {
    // These stay at -1 when no profile can be read, which keeps "not known" apart from a true
    // balance of 0.
    int coins = -1, tickets = -1, energy = -1, ticketsLimit = -1, energyLimit = -1, session = -1;
    GameManager* game = GameManager::Instance();
    // The manager must be tested before its profile, and both before PlayerData is read, because a
    // report can be made when there is no manager or no profile.
    if (game && game->HasProfile()) {
        const PlayerDataObject& p = game->PlayerData();
        coins = p.coins();
        tickets = p.tickets;
        energy = p.energy;
        ticketsLimit = p.MaxTickets;
        energyLimit = p.maxEnergy;
        session = p.sessionNumber;
    }
    // Built afresh for each record, so the balances are those at the moment of the report. The
    // order here is the order in which the fields lead the record.
    return {{"coins_balance", coins},           {"tickets_balance", tickets},    {"energy_balance", energy},
            {"debug_activate", IsDebugBuild()}, {"tickets_limit", ticketsLimit}, {"energy_limit", energyLimit},
            {"session_number", session}};
}

// Takes the fields by value so that they can be moved into the record. An "AdStarted" report has 2
// fields of its own and leaves here with 9, after the 7 generic ones. Keys are not compared, so a
// field named like a generic one would appear twice.
void DravikWrapper::Send(RecordPairs own, const std::string& id, bool isAllowedInRelease) {
    RecordPairs pairs = GetGenericEventData();
    for (auto& pair : own) pairs.push_back(std::move(pair));
    SendEvent(pairs, id, isAllowedInRelease);
}

// The flag only matters in a release build: given the player's leave, "AdStarted" is kept in both
// kinds of build, while "GameStarted" is kept in a debug build alone.
void DravikWrapper::SendEvent(const RecordPairs& pairs, const std::string& id, bool isAllowedInRelease) {
    // Kept only where it may be: with the player's leave, and in a release build only the records meant for one.
    if (!canCollectData || (!IsDebugBuild() && !isAllowedInRelease)) return;
    std::vector<AnalyticsParameter> values;
    for (const auto& [key, value] : pairs) {
        // Both number types are widened to double, and texts and flags go as text. Widening a
        // float keeps its rounding, so 0.99f arrives as about 0.9900000095; do not compare
        // recorded prices for exact equality.
        if (auto* number = std::get_if<int>(&value)) {
            values.push_back({key, static_cast<double>(*number)});
        } else if (auto* real = std::get_if<float>(&value)) {
            values.push_back({key, static_cast<double>(*real)});
        } else {
            values.push_back({key, Shown(value)});
        }
    }
    AnalyticsManager::Sink().Record(id, values);
}

std::string DravikWrapper::DebugData(const std::string& eventName, const RecordPairs& pairs, bool allowedInRelease) {
    std::string text = "--- ANALYTICS V2 DEBUG START";
    text += "\n- EVENT: " + eventName + " -";
    text += std::string("\n- Is Allowed In Release: ") + TrueFalse(allowedInRelease) + " -";
    for (const auto& [key, value] : pairs) text += "\n" + key + " : " + Shown(value);
    return text + "\n--- ANALYTICS V2 DEBUG END";
}

void DravikWrapper::SendGameStarted() {
    // The loops add the text fields, and the flag and the number are added between them to hold
    // their places in the order. Only the generic part differs from one call to the next.
    RecordPairs own;
    for (const char* key : {"game_id", "game_mode", "game_mode_specification"}) own.emplace_back(key, "undefined");
    own.emplace_back("is2v2", false);
    for (const char* key : {"game_type", "game_start_cause"}) own.emplace_back(key, "undefined");
    own.emplace_back("score_to_end", -1);
    for (const char* key :
         {"stadium_name", "mission_number", "mission_name", "mission_description", "vehicle_selection_menu",
          "arena_selection", "helmet_selection", "vehicle_skin_selection", "tires_selection", "match_name"})
        own.emplace_back(key, "undefined");
    Send(std::move(own), "GameStarted", false);
}

void DravikWrapper::AdStarted(AnalyticsManagerV2::AdType type, const std::string& location) {
    // The location is recorded under the key "source", here and in AdViewed.
    Send({{"ad_type", AdTypeName(type)}, {"source", location}}, "AdStarted", true);
}

void DravikWrapper::AdViewed(AnalyticsManagerV2::AdType type, const std::string& location, const std::string& reward) {
    Send({{"ad_type", AdTypeName(type)}, {"source", location}, {"reward", reward}}, "AdViewed", true);
}

void DravikWrapper::Payment(AnalyticsManagerV2::PaymentType, const std::string& productId, float valueInUsd,
                            float valueInCurrent, const std::string& currentCurrency) {
    // Both amounts are passed as floats, so they are recorded as numbers; the final false keeps
    // the record out of release builds.
    Send({{"type", "Unknown"},
          {"productId", productId},
          {"value_in_usd", valueInUsd},
          {"gross_amount", valueInCurrent},
          {"currency", currentCurrency}},
         "Payment", false);
}

void DravikWrapper::Reward(AnalyticsManagerV2::RewardType, const std::string& name, int amount,
                           const std::string& rewardSource, const std::string& rewardSourceProductId,
                           bool wasDuplicate) {
    // The amount is recorded as a number, but was_duplicate as the text "True" or "False".
    Send({{"type", "Unknown"},
          {"name", name},
          {"amount", amount},
          {"reward_source", rewardSource},
          {"reward_source_product_id", rewardSourceProductId},
          {"was_duplicate", wasDuplicate}},
         "Reward", false);
}

void DravikWrapper::TutorialStep(const std::string& stepName, int stepNumber, int groupNumber) {
    // The step and group numbers are turned into text first, so step 3 is recorded as "3" and not
    // as the number 3.0.
    Send({{"step_number", std::to_string(stepNumber)},
          {"step_name", stepName},
          {"step_group", std::to_string(groupNumber)}},
         "TutorialStep", true);
}

void DravikWrapper::SetABTestGroup(const std::string& experimentName, const std::string& variant, bool wasOnline) {
    // The record is filed under "ABTestExperiment", not under the method's name, and the flag is
    // spelled out as "online" or "offline".
    Send({{"name", experimentName},
          {"variant", variant},
          {"connection_status", std::string(wasOnline ? "online" : "offline")}},
         "ABTestExperiment", true);
}

}  // namespace kelto
