/*
 * Turns a mission's data into the settings of the coming match. Loading finds the mission by id,
 * makes it current, resets the shared match settings and the game's match fields to mission
 * defaults, and then applies the mission's rules one by one over them. The rule methods parse a
 * text parameter and throw when a part is missing; the set-up catches that, logs it and ends
 * there. Because the settings are shared and outlive a match, the reset has to come before the
 * rules.
 */
#include "progression/missions/new_kelto_mission_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/data/kelto_mission_template.h"
#include "core/game/game_manager.h"
#include "engine/assets/asset_codecs.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

// A mission match's defaults.
constexpr int MissionHelmet = 5;
constexpr int MissionMatchLength = 3;
constexpr float MissionSuddenDeath = 12;  // seconds of play

}  // namespace

KELTO_COMPONENT(NewKeltoMissionManager);

void NewKeltoMissionManager::Describe(Type<NewKeltoMissionManager>& type) {
    type.Field("KeltoMissions", &NewKeltoMissionManager::KeltoMissions);
}

namespace {

// Bounds-checked access to a split parameter. The error quotes the whole parameter so that the log
// shows which rule was at fault. The result refers into `parts`, which must outlive it.
const std::string& Part(const std::vector<std::string>& parts, size_t index, const std::string& parameter) {
    if (index >= parts.size()) throw std::out_of_range("the mission parameter \"" + parameter + "\" lacks a part");
    return parts[index];
}

}  // namespace

// Empty entries are skipped, and when two missions share an id the earlier one in the list wins.
const KeltoMissionTemplate* NewKeltoMissionManager::GetMission(int missionID) const {
    for (const KeltoMissionTemplate* mission : KeltoMissions)
        if (mission && mission->MissionID() == missionID) return mission;
    return nullptr;
}

// The search comes first, so an unknown id leaves both the current mission and the match settings
// as they were.
const KeltoMissionTemplate* NewKeltoMissionManager::LoadMission(int missionID) {
    const KeltoMissionTemplate* mission = GetMission(missionID);
    if (!mission) return nullptr;
    currentMission = mission;
    SetupMissionParameters();
    return mission;
}

// The game manager may be absent: the match settings are then still reset, and the fields kept on
// the game are skipped.
void NewKeltoMissionManager::SetupMissionParameters() {
    MatchSettings& match = MatchSettings::Current();
    GameManager* game = GameManager::Instance();
    match.p1AIOn = false;
    match.p2AIOn = true;
    if (game) game->footballScore1 = game->footballScore2 = 0;
    match.p2Helmet = match.p1Helmet = MissionHelmet;
    match.ballScale = 1;
    match.timer = 0;
    match.p1Scale = match.p2Scale = 1;
    // Left from an earlier mission they would change this one: only this mission's rules set them again.
    match.scoreIsCollectable = false;
    if (game) {
        game->foundFlawless = false;
        game->matchLength = MissionMatchLength;
    }
    // Without a current mission the defaults above stand, while the level and the sudden-death
    // time keep their previous values.
    if (!currentMission) return;
    match.level = MissionInt(currentMission->Level());
    // Set ahead of the rules so that a sudden-death rule can replace it; a mission without one
    // gets 12 seconds.
    match.suddenDeathTime = MissionSuddenDeath;
    // A rule that cannot be read is the mission file's fault: the set-up stops there, keeping the rules before it.
    try {
        // The order matters: of two rules that set the same value the later one wins, and if the
        // third rule throws, the first two stay applied and the fourth is not reached.
        for (const KeltoMissionSetting& rule : currentMission->MissionSettings()) ApplySetUpRule(rule);
    } catch (const std::exception& error) {
        Log::Fault(fmt::format("mission {}: {}", currentMission->MissionID(), error.what()));
    }
}

void NewKeltoMissionManager::ApplySetUpRule(const KeltoMissionSetting& rule) {
    MatchSettings& match = MatchSettings::Current();
    const std::string& parameter = rule.GetMissionSettingParameter();
    // The kind is checked as a number before the switch, because a value outside the enum would
    // otherwise land in the default case and pass silently.
    const int kind = static_cast<int>(rule.GetMissionSettingType());
    if (kind < 0 || kind >= MissionSettingTypeCount)
        throw std::out_of_range(fmt::format("a rule of no known kind ({})", kind));
    switch (rule.GetMissionSettingType()) {
        case KeltoMissionSettingType::ScoreP1_P2: SetScores(parameter); break;
        case KeltoMissionSettingType::ScaleP1_P2: ScaleCars(parameter); break;
        case KeltoMissionSettingType::SuddenDeathAfterXSeconds: match.suddenDeathTime = MissionFloat(parameter); break;
        case KeltoMissionSettingType::EndAfterTime_PlayerToWin: Timed(parameter); break;
        case KeltoMissionSettingType::CarsForP1: CertainCarForYou(parameter); break;
        case KeltoMissionSettingType::CarsForP2: CertainCarForEnemy(parameter); break;
        case KeltoMissionSettingType::AIDifficulty:
            // Unlike the other rules this one writes to the player's profile and saves it, so the
            // difficulty outlasts the match.
            if (GameManager* game = GameManager::Instance()) {
                game->PlayerData().AIDifficultyChallenges = MissionInt(parameter);
                game->SaveGame();
            }
            break;
        default: break;  // the match's own rules
    }
}

// The first part is the match length, in place of the default 3, and the second turns
// `foundFlawless` on when it is exactly "1"; other text means off. Both parts are read before
// either is stored, so a missing second part leaves the defaults in place.
void NewKeltoMissionManager::SetScores(const std::string& parameter) {
    const std::vector<std::string> parts = SplitMissionParameter(parameter);
    const int length = MissionInt(Part(parts, 0, parameter));
    const bool flawless = Part(parts, 1, parameter) == "1";
    if (GameManager* game = GameManager::Instance()) {
        game->matchLength = length;
        game->foundFlawless = flawless;
    }
}

// The first part scales player one's car and the second player two's, in place of the default 1
// for both.
void NewKeltoMissionManager::ScaleCars(const std::string& parameter) {
    const std::vector<std::string> parts = SplitMissionParameter(parameter);
    MatchSettings& match = MatchSettings::Current();
    match.p1Scale = MissionFloat(Part(parts, 0, parameter));
    match.p2Scale = MissionFloat(Part(parts, 1, parameter));
}

// The first part becomes the match timer, in place of the 0 set by the defaults; further parts are
// ignored.
void NewKeltoMissionManager::Timed(const std::string& parameter) {
    const std::vector<std::string> parts = SplitMissionParameter(parameter);
    MatchSettings::Current().timer = MissionFloat(Part(parts, 0, parameter));
}

// "3,7,12" gives three ids to draw from. "3_7" has no comma, comes back as one piece and is split
// again at the underscore. A single id such as "4" survives both splits and is the one choice. An
// id listed twice has two chances.
int NewKeltoMissionManager::PickCar(const std::string& parameter) {
    std::vector<std::string> parts = SplitMissionParameter(parameter, ',');
    if (parts.size() <= 1) parts = SplitMissionParameter(parameter, '_');
    // Drawing from an empty list would index past its end; the exception ends the mission's set-up
    // instead.
    if (parts.empty()) throw std::out_of_range("a mission's car list is empty");
    return MissionInt(parts[static_cast<size_t>(Random::Range(0, static_cast<int>(parts.size())))]);
}

void NewKeltoMissionManager::CertainCarForYou(const std::string& parameter) {
    MatchSettings::Current().p1Car = PickCar(parameter);
}

void NewKeltoMissionManager::CertainCarForEnemy(const std::string& parameter) {
    MatchSettings::Current().p2Car = PickCar(parameter);
}

// No set-up rule calls this; the set-up itself puts the ball back to 1, so a scale set before
// loading a mission is lost.
void NewKeltoMissionManager::ScaleBalls(float scale) {
    MatchSettings::Current().ballScale = scale;
}

}  // namespace kelto
