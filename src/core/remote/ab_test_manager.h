#pragma once
#include <string>

#include "core/game/game_services.h"
#include "core/utilities/singleton_base.h"

namespace kelto {

/// Puts the player in a group of the current first-time-experience experiment, at the end of the start-up.
class ABTestManager : public SingletonBase<ABTestManager> {
public:
    static void Describe(Type<ABTestManager>& type);

    /// Runs the current experiment; once a start.
    void SetABTest();

    static constexpr const char* Experiment201902 = "201902_SSFTUE";
    static constexpr const char* Experiment201903 = "201903_InterstitalAfterFTUEAndSSFTUE";

    /// The earlier experiment: the remote group "a" starts a new player in the practice scene, past the old
    /// onboarding and with full tickets. Kept for a rerun; the start-up runs the current one.
    void FTUEExperiment201902();
    /// The scene an experiment starts the player in, which the start-up loads in place of its own first menu;
    /// empty for none.
    const std::string& InitialMenu() const { return _initialMenu; }

private:
    void FTUEExperiment201903();

    TestGroup _debugTestGroup = TestGroup::ALL;
    std::string _initialMenu;
};

}  // namespace kelto
