/*
 * Forwards analytics reports from game code to replaceable callbacks, so the reporting code needs
 * no knowledge of the analytics. Each capitalised method checks the static std::function of the
 * matching lower-case name and calls it with the arguments unchanged. The callbacks are shared by
 * the whole program and run inside the reporting call, so a slow or throwing one affects the
 * caller.
 */
#include "core/events/analytics_reports.h"

namespace kelto {

// These start empty. A report made before its callback is set is dropped, not stored for later.
std::function<void(const std::string&, int, const std::string&, int)> AnalyticsReports::resourceUsage;
std::function<void(const std::string&, const std::string&, int)> AnalyticsReports::coinsSpent;
// Parameters needs its class prefix here because the type is written before the name that opens
// the class scope; in the parameter list of Event the short form is enough.
std::function<void(const std::string&, const std::vector<std::string>&, const AnalyticsReports::Parameters&)>
    AnalyticsReports::event;
std::function<void(const std::string&, const std::string&, bool)> AnalyticsReports::experimentGroup;
std::function<void(const std::string&)> AnalyticsReports::remoteSettingsTest;

// The test matters because calling an empty std::function throws std::bad_function_call. The same
// guard stands in each method below, so callbacks can be plugged in one by one.
void AnalyticsReports::ResourceUsage(const std::string& resource, int amount, const std::string& location,
                                     int balance) {
    if (resourceUsage) resourceUsage(resource, amount, location, balance);
}

void AnalyticsReports::CoinsSpent(const std::string& what, const std::string& item, int coins) {
    if (coinsSpent) coinsSpent(what, item, coins);
}

// The references are only lent for the call; a callback that reports later has to copy the name,
// hierarchy and parameters.
void AnalyticsReports::Event(const std::string& name, const std::vector<std::string>& hierarchy,
                             const Parameters& parameters) {
    if (event) event(name, hierarchy, parameters);
}

void AnalyticsReports::ExperimentGroup(const std::string& experiment, const std::string& variant, bool answered) {
    if (experimentGroup) experimentGroup(experiment, variant, answered);
}

void AnalyticsReports::RemoteSettingsTest(const std::string& testVariable) {
    if (remoteSettingsTest) remoteSettingsTest(testVariable);
}

}  // namespace kelto
