/*
 * Fans each static analytics report out to the back ends owned by one manager instance. A report
 * method asks Services for the list, and the wrappers then get the same call one after another in
 * list order. Init fills that list, so a report made earlier finds it empty, or finds no manager
 * at all, and is dropped without an error.
 */
#include "services/analytics/analytics_manager_v2.h"

#include "core/utilities/debug.h"
#include "engine/scene/type.h"
#include "services/analytics/analytics_wrapper_v2.h"
#include "services/analytics/data_collection_settings.h"

namespace kelto {

KELTO_COMPONENT(AnalyticsManagerV2);

void AnalyticsManagerV2::Describe(Type<AnalyticsManagerV2>&) {}

// Defaulted here rather than in the header because destroying the list needs the full
// BaseWrapperV2, which the header only forward-declares.
AnalyticsManagerV2::AnalyticsManagerV2() = default;
AnalyticsManagerV2::~AnalyticsManagerV2() = default;

namespace {
// Every back end, each told first in debug builds.
template <class F>
void Each(std::vector<std::unique_ptr<BaseWrapperV2>>* wrappers, const char* operation, F call) {
    if (!wrappers) return;
    for (auto& wrapper : *wrappers) {
        Debug::Log(std::string("Sending Event - ") + operation + " - to - " + wrapper->TypeName());
        // The log line before this shows only that the report was handed over; the wrapper may
        // still drop it, as DravikWrapper does when it may not collect.
        call(*wrapper);
    }
}
}  // namespace

Routine AnalyticsManagerV2::Init() {
    // Emptying the list first keeps a second run from adding another DravikWrapper, which would
    // double each report.
    _analyticsServices.clear();
    _analyticsServices.push_back(std::make_unique<DravikWrapper>());
    for (auto& wrapper : _analyticsServices) wrapper->Init();
    // Unlike the first analytics, a later change of the player's choice reaches these only at the next start.
    for (auto& wrapper : _analyticsServices) wrapper->CanCollectData(DataCollectionSettings::IsAllowedToCollectData());
    co_await NextFrame();
}

// The pointer is borrowed from the manager, so use it at once and do not keep it.
std::vector<std::unique_ptr<BaseWrapperV2>>* AnalyticsManagerV2::Services() {
    AnalyticsManagerV2* manager = Instance();
    return manager ? &manager->_analyticsServices : nullptr;
}

void AnalyticsManagerV2::SendGameStarted() {
    Each(Services(), "SendGameStarted", [](BaseWrapperV2& w) { w.SendGameStarted(); });
}

void AnalyticsManagerV2::AdStarted(AdType type, const std::string& location) {
    // Capturing by reference is enough because Each makes its calls before it returns.
    Each(Services(), "AdStarted", [&](BaseWrapperV2& w) { w.AdStarted(type, location); });
}

void AnalyticsManagerV2::AdViewed(AdType type, const std::string& location, const std::string& reward) {
    Each(Services(), "AdViewed", [&](BaseWrapperV2& w) { w.AdViewed(type, location, reward); });
}

void AnalyticsManagerV2::Payment(PaymentType type, const std::string& productId, float valueInUsd, float valueInCurrent,
                                 const std::string& currentCurrency) {
    Each(Services(), "Payment",
         [&](BaseWrapperV2& w) { w.Payment(type, productId, valueInUsd, valueInCurrent, currentCurrency); });
}

void AnalyticsManagerV2::Reward(RewardType type, const std::string& name, int amount, const std::string& rewardSource,
                                const std::string& rewardSourceProductId, bool wasDuplicate) {
    Each(Services(), "Reward",
         [&](BaseWrapperV2& w) { w.Reward(type, name, amount, rewardSource, rewardSourceProductId, wasDuplicate); });
}

void AnalyticsManagerV2::TutorialStep(const std::string& stepName, int stepNumber, int groupNumber) {
    Each(Services(), "TutorialStep", [&](BaseWrapperV2& w) { w.TutorialStep(stepName, stepNumber, groupNumber); });
}

void AnalyticsManagerV2::SetABTestGroup(const std::string& experimentName, const std::string& variant, bool wasOnline) {
    auto* services = Services();
    if (!services) return;
    // Does the work of Each with a shorter log line, such as "SetABTestGroup - to -
    // DravikWrapper".
    for (auto& wrapper : *services) {
        Debug::Log("SetABTestGroup - to - " + wrapper->TypeName());
        wrapper->SetABTestGroup(experimentName, variant, wasOnline);
    }
}

}  // namespace kelto
