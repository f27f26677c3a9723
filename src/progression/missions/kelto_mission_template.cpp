/*
 * Binds a mission's data to its template: the rule kinds by name, each rule as a kind with a text
 * parameter, and the mission with its list of rules. Nothing is interpreted here; the parameters
 * stay text until a mission is set up.
 */
#include "progression/missions/kelto_mission_template.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_ENUM(KeltoMissionSettingType, CollectItems, ScoreP1_P2, ScaleP1_P2, CarAmountP1_P2, SuddenDeathAfterXSeconds,
           EndAfterTime_PlayerToWin, CarsForP1, CarsForP2, FallingIsDeath_ForBoth, ScoreIsCollectable, AIDifficulty,
           NoEnemy);
KELTO_STRUCT(KeltoMissionSetting);
KELTO_DATA(KeltoMissionTemplate);

void KeltoMissionSetting::Describe(Type<KeltoMissionSetting>& type) {
    // The kind is required and the parameter is not, so a rule can consist of its kind alone.
    type.Field("MissionSettingType", &KeltoMissionSetting::MissionSettingType, Required)
        .Field("MissionSettingParameter", &KeltoMissionSetting::MissionSettingParameter);
}

void KeltoMissionTemplate::Describe(Type<KeltoMissionTemplate>& type) {
    // The quoted keys must match the mission data letter for letter, whatever the members are
    // called.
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

}  // namespace kelto
