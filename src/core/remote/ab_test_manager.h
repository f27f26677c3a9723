#pragma once
#include "core/game/game_services.h"
#include "core/startup/singleton_base.h"

namespace kelto {

/// Puts the player in a group of the current first-time-experience experiment, at the end of the start-up.
class ABTestManager : public SingletonBase<ABTestManager> {
public:
    static void Describe(Type<ABTestManager>& type);

    /// Runs the current experiment; once a start.
    void SetABTest();

    static constexpr const char* Experiment201903 = "201903_InterstitalAfterFTUEAndSSFTUE";

private:
    void FTUEExperiment201903();

    TestGroup _debugTestGroup = TestGroup::ALL;
};

}  // namespace kelto
