/*
 * Describes the mission types to the engine and turns the parameter text of a mission rule into
 * values. The two Describe functions tie content field names to members. A rule's parameter stays
 * plain text in the template: SplitMissionParameter cuts it into parts, and MissionInt or
 * MissionFloat then converts a single part, throwing on text that is not wholly a number.
 */
#include "core/data/kelto_mission_template.h"

#include <stdexcept>

#include "engine/scene/type.h"

namespace kelto {

// Keeps the enumerators in the header's order; a rule kind added there needs its name here and a
// higher MissionSettingTypeCount.
KELTO_ENUM(KeltoMissionSettingType, CollectItems, ScoreP1_P2, ScaleP1_P2, CarAmountP1_P2, SuddenDeathAfterXSeconds,
           EndAfterTime_PlayerToWin, CarsForP1, CarsForP2, FallingIsDeath_ForBoth, ScoreIsCollectable, AIDifficulty,
           NoEnemy);
KELTO_STRUCT(KeltoMissionSetting);
KELTO_DATA(KeltoMissionTemplate);

void KeltoMissionSetting::Describe(Type<KeltoMissionSetting>& type) {
    type.Field("MissionSettingType", &KeltoMissionSetting::MissionSettingType, Required)
        .Field("MissionSettingParameter", &KeltoMissionSetting::MissionSettingParameter);
}

// The strings are the field names that content uses, so missionDescrption has to keep its spelling
// for existing data to match. Only the id and the level are marked Required.
void KeltoMissionTemplate::Describe(Type<KeltoMissionTemplate>& type) {
    type.Field("_missionID", &KeltoMissionTemplate::_missionID, Required)
        .Field("missionName", &KeltoMissionTemplate::missionName)
        .Field("missionDescrption", &KeltoMissionTemplate::missionDescrption)
        .Field("missionDescriptionReplaceStrings", &KeltoMissionTemplate::missionDescriptionReplaceStrings)
        .Field("overrideHelpText", &KeltoMissionTemplate::overrideHelpText)
        .Field("overrideHelpTextReplaceKeys", &KeltoMissionTemplate::overrideHelpTextReplaceKeys)
        .Field("missionSettings", &KeltoMissionTemplate::missionSettings)
        .Field("level", &KeltoMissionTemplate::level, Required)
        .Field("headLightsOn", &KeltoMissionTemplate::headLightsOn)
        .Field("musicFile", &KeltoMissionTemplate::musicFile);
}

// Empty parts are kept, so positions stay meaningful: "3_1" gives "3" and "1", "3_" gives "3" and
// "", and "_1" gives "" and "1". Only a wholly empty text gives no parts, so check the size before
// indexing.
std::vector<std::string> SplitMissionParameter(const std::string& parameter, char separator) {
    std::vector<std::string> parts;
    if (parameter.empty()) return parts;
    size_t from = 0;
    for (size_t at = parameter.find(separator); at != std::string::npos; at = parameter.find(separator, from)) {
        parts.push_back(parameter.substr(from, at - from));
        from = at + 1;
    }
    // The loop stores only text that ends at a separator; this adds the rest, or the whole text
    // when there is no separator.
    parts.push_back(parameter.substr(from));
    return parts;
}

// std::stoi stops at the first character it cannot use, so the length check is what rejects "12a"
// (2 of 3 characters used) and "1.5". Empty text throws std::invalid_argument from std::stoi
// itself, while a value too large for int throws std::out_of_range.
int MissionInt(const std::string& text) {
    size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used != text.size()) throw std::invalid_argument("not a whole number: " + text);
    return value;
}

// Same whole-text check as MissionInt, but "0.5" and "1e2" pass. An unsplit "1_2" throws, because
// reading stops after one character of three.
float MissionFloat(const std::string& text) {
    size_t used = 0;
    const float value = std::stof(text, &used);
    if (used != text.size()) throw std::invalid_argument("not a number: " + text);
    return value;
}

}  // namespace kelto
