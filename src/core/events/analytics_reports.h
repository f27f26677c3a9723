#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kelto {

/// The reports that the managers of the floor make for the analytics. The analytics fill these in when the game
/// starts (`PlugAnalyticsReports`); until then, and in a test that does not plug them, a report goes nowhere.
struct AnalyticsReports {
    using Parameters = std::map<std::string, std::string>;

    /// A resource ("Coins", "Energy", "Tickets") changed by `amount` at `location`, leaving `balance`.
    static std::function<void(const std::string& resource, int amount, const std::string& location, int balance)>
        resourceUsage;
    /// Coins spent on something: what was bought, which one, and the price.
    static std::function<void(const std::string& what, const std::string& item, int coins)> coinsSpent;
    /// An event by name under its hierarchy ("Session", "Income"), with text parameters.
    static std::function<void(const std::string& name, const std::vector<std::string>& hierarchy,
                              const Parameters& parameters)>
        event;
    /// The group an experiment put the player in, and whether the remote settings had answered.
    static std::function<void(const std::string& experiment, const std::string& variant, bool answered)> experimentGroup;
    /// The remote settings were updated, with this value of their test variable.
    static std::function<void(const std::string& testVariable)> remoteSettingsTest;

    // Each makes its report when the analytics are plugged in.
    static void ResourceUsage(const std::string& resource, int amount, const std::string& location, int balance);
    static void CoinsSpent(const std::string& what, const std::string& item, int coins);
    static void Event(const std::string& name, const std::vector<std::string>& hierarchy, const Parameters& parameters);
    static void ExperimentGroup(const std::string& experiment, const std::string& variant, bool answered);
    static void RemoteSettingsTest(const std::string& testVariable);
};

}  // namespace kelto
