#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/utilities/singleton_base.h"

namespace kelto {

class BaseWrapperV2;

/// The second generation of analytics: each report is a flat record of named fields, led by the player's balances.
class AnalyticsManagerV2 : public SingletonBase<AnalyticsManagerV2> {
public:
    enum class AdType { Unknown = 0, Interstitial = 1, RewardedVideo = 2 };
    enum class PaymentType { Unknown = 0 };
    enum class RewardType { Unknown = 0 };

    static void Describe(Type<AnalyticsManagerV2>& type);
    AnalyticsManagerV2();
    ~AnalyticsManagerV2() override;
    /// Its step of the start-up: the back end, told once whether it may collect; ends a frame later.
    Routine Init();

    // Each report goes to every back end; before the start-up there is none.
    static void SendGameStarted();
    static void AdStarted(AdType type, const std::string& location);
    static void AdViewed(AdType type, const std::string& location, const std::string& reward);
    static void Payment(PaymentType type, const std::string& productId, float valueInUsd, float valueInCurrent,
                        const std::string& currentCurrency);
    static void Reward(RewardType type, const std::string& name, int amount, const std::string& rewardSource,
                       const std::string& rewardSourceProductId, bool wasDuplicate);
    static void TutorialStep(const std::string& stepName, int stepNumber, int groupNumber);
    /// Tells the back ends which variant of an experiment the player is in, and whether the remote value came.
    static void SetABTestGroup(const std::string& experimentName, const std::string& variant, bool wasOnline);

private:
    static std::vector<std::unique_ptr<BaseWrapperV2>>* Services();
    std::vector<std::unique_ptr<BaseWrapperV2>> _analyticsServices;
};

}  // namespace kelto
