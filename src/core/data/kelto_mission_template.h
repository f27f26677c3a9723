#pragma once
#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace kelto {

template <class T>
class Type;

/// What one rule of a mission changes. The numbers are kept in the mission files.
enum class KeltoMissionSettingType {
    CollectItems = 0,              // N items to collect instead of goals
    ScoreP1_P2 = 1,                // X_Y: X goals win; Y "1" means a flawless win is needed
    ScaleP1_P2 = 2,                // A_B: the cars' scales
    CarAmountP1_P2 = 3,            // X_Y: cars on each side
    SuddenDeathAfterXSeconds = 4,  // seconds; "0" at once, "-1" never
    EndAfterTime_PlayerToWin = 5,  // T_P: after T seconds player P gets the goal
    CarsForP1 = 6,                 // character ids, "," or "_" between them
    CarsForP2 = 7,
    FallingIsDeath_ForBoth = 8,  // a fall of player 1's car is the opponent's goal
    ScoreIsCollectable = 9,      // player 1's goals count as collected items
    AIDifficulty = 10,           // the computer's strength
    NoEnemy = 11,                // no opponent car
};
inline constexpr int MissionSettingTypeCount = 12;

/// One rule of a mission: its kind and its parameter text, parts joined by "_".
struct KeltoMissionSetting {
    static void Describe(Type<KeltoMissionSetting>& type);

    KeltoMissionSettingType GetMissionSettingType() const { return MissionSettingType; }
    const std::string& GetMissionSettingParameter() const { return MissionSettingParameter; }

    KeltoMissionSettingType MissionSettingType = KeltoMissionSettingType::ScoreP1_P2;
    std::string MissionSettingParameter;
};

/// A mission of the progression trees: its texts, its arena and the rules that change its match.
class KeltoMissionTemplate : public DataAsset {
public:
    static void Describe(Type<KeltoMissionTemplate>& type);

    int MissionID() const { return _missionID; }
    const std::string& MissionName() const { return missionName; }
    void SetMissionName(std::string name) { missionName = std::move(name); }
    const std::string& MissionDescrption() const { return missionDescrption; }
    const std::vector<std::string>& MissionDescriptionReplaceStrings() const { return missionDescriptionReplaceStrings; }
    const std::string& OverrideHelpText() const { return overrideHelpText; }
    const std::vector<std::string>& OverrideHelpTextReplaceKeys() const { return overrideHelpTextReplaceKeys; }
    const std::vector<KeltoMissionSetting>& MissionSettings() const { return missionSettings; }
    const std::string& Level() const { return level; }
    bool HeadLightsOn() const { return headLightsOn; }
    const std::string& MusicFile() const { return musicFile; }

    // Writable for the tools and the tests that make a mission on the spot.
    int _missionID = 0;
    std::string missionName, missionDescrption;
    std::vector<std::string> missionDescriptionReplaceStrings;
    std::string overrideHelpText;
    std::vector<std::string> overrideHelpTextReplaceKeys;
    std::vector<KeltoMissionSetting> missionSettings;
    std::string level;  // the arena id as decimal text
    bool headLightsOn = false;
    std::string musicFile;
};

/// A mission's parameter split at "_" (or another separator); an empty text gives no parts.
std::vector<std::string> SplitMissionParameter(const std::string& parameter, char separator = '_');
/// The parts of a mission parameter as numbers; a text that is no number throws `std::invalid_argument`.
int MissionInt(const std::string& text);
float MissionFloat(const std::string& text);

}  // namespace kelto
