#pragma once
#include <string>

#include "core/startup/singleton_base.h"

namespace kelto {

/// The second generation of analytics, with the A/B test groups.
/// For now it holds its part of the start-up and the report of a test group.
class AnalyticsManagerV2 : public SingletonBase<AnalyticsManagerV2> {
public:
    static void Describe(Type<AnalyticsManagerV2>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();

    /// Tells the back ends which variant of an experiment the player is in, and whether the remote value came.
    static void SetABTestGroup(const std::string& experimentName, const std::string& variant, bool wasOnline);
};

}  // namespace kelto
