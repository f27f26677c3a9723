#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/startup/singleton_base.h"

namespace kelto {

class AnalyticsSink;

/// The first generation of analytics: events about play, kept in the local sink.
class AnalyticsManager : public SingletonBase<AnalyticsManager> {
public:
    static void Describe(Type<AnalyticsManager>& type);
    /// Its step of the start-up; ends after one frame.
    Routine Init();

    /// An event of the game's own, with text parameters.
    static void LogEventCustom(const std::string& name,
                               const std::vector<std::pair<std::string, std::string>>& parameters);
    /// Coins paid for something: "Coins Used" with the kind, what it was and the amount.
    static void LogEventCoinsSpent(const std::string& eventName, const std::string& param, int value);
    /// Energy or another resource gained (positive) or spent: "ResourceUsage".
    static void LogEventResourceUsage(const std::string& resource, int amount, const std::string& location,
                                      int resourceLeft);
    /// Whether the player lets us collect data; while not, the sink drops every event.
    static void CollectData(bool canCollect);
    /// The sink in the data folder, made on first use.
    static AnalyticsSink& Sink();
};

}  // namespace kelto
