#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "services/analytics/analytics_manager_v2.h"

namespace kelto {

/// One field of a record: a text, a whole number, a decimal or a flag.
using RecordValue = std::variant<std::string, int, float, bool>;
using RecordPairs = std::vector<std::pair<std::string, RecordValue>>;

/// A back end of the second analytics; this base only says in the log what it was asked.
class BaseWrapperV2 {
public:
    virtual ~BaseWrapperV2() = default;
    virtual std::string TypeName() const { return "BaseWrapperV2"; }
    virtual void Init();
    virtual void CanCollectData(bool canCollect);
    virtual void SendGameStarted();
    virtual void AdStarted(AnalyticsManagerV2::AdType type, const std::string& location);
    virtual void AdViewed(AnalyticsManagerV2::AdType type, const std::string& location, const std::string& reward);
    virtual void Payment(AnalyticsManagerV2::PaymentType type, const std::string& productId, float valueInUsd,
                         float valueInCurrent, const std::string& currentCurrency);
    virtual void Reward(AnalyticsManagerV2::RewardType type, const std::string& name, int amount,
                        const std::string& rewardSource, const std::string& rewardSourceProductId, bool wasDuplicate);
    virtual void TutorialStep(const std::string& stepName, int stepNumber, int groupNumber);
    virtual void SetABTestGroup(const std::string& experimentName, const std::string& variant, bool wasOnline);

protected:
    void Say(const std::string& message) const;
    std::string premessage = "BaseWrapperV2";
};

/// The back end in use: builds each report's record and keeps it in the local sink, unless it may not collect.
class DravikWrapper : public BaseWrapperV2 {
public:
    std::string TypeName() const override { return "DravikWrapper"; }
    void CanCollectData(bool canCollect) override { canCollectData = canCollect; }
    void SendGameStarted() override;
    void AdStarted(AnalyticsManagerV2::AdType type, const std::string& location) override;
    void AdViewed(AnalyticsManagerV2::AdType type, const std::string& location, const std::string& reward) override;
    void Payment(AnalyticsManagerV2::PaymentType type, const std::string& productId, float valueInUsd,
                 float valueInCurrent, const std::string& currentCurrency) override;
    void Reward(AnalyticsManagerV2::RewardType type, const std::string& name, int amount,
                const std::string& rewardSource, const std::string& rewardSourceProductId, bool wasDuplicate) override;
    void TutorialStep(const std::string& stepName, int stepNumber, int groupNumber) override;
    void SetABTestGroup(const std::string& experimentName, const std::string& variant, bool wasOnline) override;

    /// The balances and limits that lead every record.
    static RecordPairs GetGenericEventData();
    /// The record as the back end receives it: the generic part, then the record's own fields.
    virtual void SendEvent(const RecordPairs& pairs, const std::string& id, bool isAllowedInRelease);
    /// The record as one readable log text.
    static std::string DebugData(const std::string& eventName, const RecordPairs& pairs, bool allowedInRelease);

    bool canCollectData = false;

private:
    void Send(RecordPairs own, const std::string& id, bool isAllowedInRelease);
};

}  // namespace kelto
