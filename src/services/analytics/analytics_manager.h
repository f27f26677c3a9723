#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/startup/singleton_base.h"

namespace kelto {

class AnalyticsSink;

/// The first generation of analytics: events about play, kept in the local sink.
/// For now it holds its part of the start-up and the custom events.
class AnalyticsManager : public SingletonBase<AnalyticsManager> {
public:
    static void Describe(Type<AnalyticsManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();

    /// An event of the game's own, with text parameters.
    static void LogEventCustom(const std::string& name,
                               const std::vector<std::pair<std::string, std::string>>& parameters);
    /// The sink in the data folder, made on first use.
    static AnalyticsSink& Sink();
};

}  // namespace kelto
