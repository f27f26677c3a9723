#pragma once
#include <string>
#include <vector>

#include "core/utilities/singleton_base.h"

namespace kelto {

class KeltoMissionTemplate;
struct KeltoMissionSetting;

/// Holds every mission of the progression trees. Loading one makes it current and puts the match settings in its
/// shape: the defaults of a mission match, then the rules that act before the match. The match scene reads the
/// current mission back for the rules that act while it plays.
class NewKeltoMissionManager : public SingletonBase<NewKeltoMissionManager> {
public:
    static void Describe(Type<NewKeltoMissionManager>& type);

    /// The first mission with that id becomes current and is set up; none, changing nothing, when there is none.
    const KeltoMissionTemplate* LoadMission(int missionID);
    /// The same search, without loading.
    const KeltoMissionTemplate* GetMission(int missionID) const;
    const KeltoMissionTemplate* GetCurrentMission() const { return currentMission; }
    const KeltoMissionTemplate* CurrentMission() const { return currentMission; }
    /// Makes `mission` current without the search (the driver's and the tests' missions).
    void SetCurrentMission(const KeltoMissionTemplate* mission) { currentMission = mission; }
    /// The defaults of a mission match, then the current mission's set-up rules in order. A rule of no known
    /// kind stops it there with an error; a parameter that does not read as its numbers does too.
    void SetupMissionParameters();

    void SetScores(const std::string& parameter);
    void ScaleCars(const std::string& parameter);
    void Timed(const std::string& parameter);
    void CertainCarForYou(const std::string& parameter);
    void CertainCarForEnemy(const std::string& parameter);
    void ScaleBalls(float scale);

    /// One of the character ids of a list: "," between them, or "_" when there is no comma.
    static int PickCar(const std::string& parameter);

    std::vector<const KeltoMissionTemplate*> KeltoMissions;  // may hold empty entries

private:
    void ApplySetUpRule(const KeltoMissionSetting& rule);

    const KeltoMissionTemplate* currentMission = nullptr;
};

}  // namespace kelto
