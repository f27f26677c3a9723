/*
 * Moves an older mission through its life: progress counted on its end conditions completes it or
 * resets it, and its rewards are added up on request. Both public condition setters go through one
 * shared update, which calls Complete or Reset as soon as a matching condition is met. The daily
 * challenges have no such rules left; what remains for them is making a copy, running its stored
 * callback and building a key.
 */
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/localization/localization_manager.h"
#include "core/utilities/debug.h"
#include "save/records/legacy_records.h"

namespace kelto {

// The operations of the older mission and daily-challenge records. Nothing in the game calls them; older saves
// hold such records, and a record that is read must still behave as it did.

namespace {

// A stored callback runs the methods it names on the record; any other name was never bound when it was read.
template <class Challenge>
void RunCallback(const StoredCallback& callback, Challenge& challenge, const char* savedName) {
    for (const StoredCallback::Target& target : callback.calls) {
        if (target.declaringType != savedName) continue;
        if (target.method == "Reset") challenge.Reset();
        if (target.method == "Complete") challenge.Complete();
    }
}

// A condition also matches its own stored type whatever its victory flag. One left at the default
// type, which is AllWinConditions, therefore answers to that group even when it is a loss
// condition.
bool Matches(const Mission::EndCondition& condition, Mission::EndConditionType type) {
    using Type = Mission::EndConditionType;
    return condition.type == type || type == Type::AllConditions ||
           (type == Type::AllWinConditions && condition.victoryCondition) ||
           (type == Type::AllLossConditions && !condition.victoryCondition);
}

int SumOf(const Array<Box<Mission::Reward>>& rewards, Mission::RewardType type) {
    int sum = 0;
    if (rewards)
        for (const auto& reward : *rewards)
            if (reward && reward->type == type) sum += reward->value;
    return sum;
}

}  // namespace

// A copy as the save writer would make it: what is not saved starts afresh.
Mission Mission::SavedCopy() const {
    Mission copy = *this;
    // firstCompletion is the one mission field that Describe leaves out, so it is cleared by hand
    // here. Another unsaved field would need the same, on the hardcore version too.
    copy.firstCompletion = false;
    if (copy.hardcoreVersion) copy.hardcoreVersion->firstCompletion = false;
    return copy;
}

Mission Mission::MissionWithAction(const std::function<void(Mission&)>& action) {
    Mission mission;
    // Calling an empty std::function throws, so without an action the mission stays at its
    // defaults.
    if (action) action(mission);
    return mission;
}

Mission Mission::instantiatedMission() const {
    Mission copy = SavedCopy();
    // A mission's stored callback names none of its own methods: kept, with nothing to run.
    return copy;
}

Box<Mission> Mission::instantiatedHardcoreMission() const {
    if (!hardcoreVersion) return nullptr;
    return Box<Mission>(hardcoreVersion->instantiatedMission());
}

void Mission::Reset() {
    if (endConditions)
        for (auto& condition : *endConditions)
            if (condition) condition->amountComplete = 0;
    // Only the switches go off; the alternative pool and the interval keep their values. The
    // completed flag stays as well, so a finished mission that is reset cannot complete again.
    useAlternativeCarPool = false;
    useCustomSpawnInterval = false;
}

int Mission::CoinRewardAmount() const {
    return SumOf(rewards, RewardType::Coins);
}

int Mission::KeyRewardAmount() const {
    return SumOf(rewards, RewardType::Keys);
}

// For 22 coins, 22 / 5.0 is 4.4, a quarter of that is 1.1, rounded up 2, which gives 10. An
// integer division would lose the fraction and give 5.
int Mission::CoinRewardAmountForCompletedMission() const {
    // A quarter of the coins, rounded up to a multiple of 5.
    return static_cast<int>(std::ceil(CoinRewardAmount() / 5.0 * 0.25) * 5);
}

bool Mission::HasGiftReward() const {
    if (rewards)
        for (const auto& reward : *rewards)
            if (reward && (reward->type == RewardType::Car || reward->type == RewardType::Level ||
                           reward->type == RewardType::Helmet))
                return true;
    return false;
}

void Mission::UpdateConditions(EndConditionType type, int amount, bool upTo) {
    if (!endConditions) return;
    for (auto& condition : *endConditions) {
        if (!condition || !Matches(*condition, type)) continue;
        // With 3 counted and an amount of 2, upTo keeps 3 and the other way gives 5; upTo never
        // lowers a count.
        condition->amountComplete = upTo ? std::max(condition->amountComplete, amount) : condition->amountComplete + amount;
        // The completed flag is tested after the count has moved, so a finished mission goes on
        // counting but triggers nothing more.
        if (condition->amountComplete < condition->amountRequired || completed) continue;
        // Complete checks all conditions again, so one met victory condition is not enough by
        // itself. A met loss condition without resetOnFail keeps its count, which blocks Complete
        // and makes Failed true.
        if (condition->victoryCondition)
            Complete();
        else if (resetOnFail)
            Reset();
    }
}

void Mission::SetConditionTypeUpTo(EndConditionType type, int amount) {
    UpdateConditions(type, amount, true);
}

void Mission::IncreaseConditionTypeBy(EndConditionType type, int amount) {
    UpdateConditions(type, amount, false);
}

void Mission::Complete() {
    if (completed) return;
    // With no conditions at all nothing stands in the way, and the mission completes at once.
    if (endConditions)
        for (const auto& condition : *endConditions) {
            if (!condition) continue;
            if (condition->victoryCondition && condition->amountComplete < condition->amountRequired) return;
            if (!condition->victoryCondition && condition->amountComplete >= condition->amountRequired) return;
        }
    completed = true;
    // Its analytics report is one of the older hierarchical ones, which send nothing.
    const LocalizationManager* texts = LocalizationManager::Instance();
    const std::string name = missionName ? std::string(*missionName) : std::string();
    Debug::Log("Mission completed: " + (texts ? texts->GetString(name) : name));
}

// Worked out from the counts on each call and stored nowhere, so a Reset that brings a loss
// condition back below its required amount also ends the failure.
bool Mission::Failed() const {
    if (endConditions)
        for (const auto& condition : *endConditions)
            if (condition && !condition->victoryCondition && condition->amountComplete >= condition->amountRequired)
                return true;
    return false;
}

DailyChallenge DailyChallenge::ChallengeWithAction(const std::function<void(DailyChallenge&)>& action) {
    DailyChallenge challenge;
    if (action) action(challenge);
    return challenge;
}

DailyChallenge DailyChallenge::instantiatedChallenge() const {
    DailyChallenge copy = *this;
    if (copy.instantiationAction) {
        // The callback is copied out first because it runs on the very record that holds it; a
        // method that changed that field would otherwise alter the list being walked.
        const StoredCallback action = *copy.instantiationAction;
        RunCallback(action, copy, SavedName);
        copy.instantiationAction.reset();
    }
    return copy;
}

// A key "win" with cars 3 and 7 and arena 2 gives "win%3%7%2"; without a description key the text
// starts at the first percent sign.
std::string DailyChallenge::IdKey() const {
    return fmt::format("{}%{}%{}%{}", descriptionKey ? std::string(*descriptionKey) : std::string(), requiredP1CarID,
                       requiredP2CarID, requiredArenaID);
}

DailyKeltoChallenge DailyKeltoChallenge::ChallengeWithAction(const std::function<void(DailyKeltoChallenge&)>& action) {
    DailyKeltoChallenge challenge;
    if (action) action(challenge);
    return challenge;
}

DailyKeltoChallenge DailyKeltoChallenge::instantiatedChallenge() const {
    DailyKeltoChallenge copy = *this;
    if (copy.instantiationAction) {
        const StoredCallback action = *copy.instantiationAction;
        RunCallback(action, copy, SavedName);
        copy.instantiationAction.reset();
    }
    return copy;
}

std::string DailyKeltoChallenge::IdKey() const {
    return descriptionKey ? std::string(*descriptionKey) : std::string();
}

MissionPool MissionPool::PoolWithAction(const std::function<void(MissionPool&)>& action) {
    MissionPool pool;
    if (action) action(pool);
    return pool;
}

}  // namespace kelto
