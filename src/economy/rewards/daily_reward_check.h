#pragma once
#include "engine/scene/component.h"
#include "save/records/legacy_records.h"

namespace kelto {

class GameManager;
class MenuScreenBase;

/// Opens the daily reward calendar on the first visit of a day to its screen, once the first-time flow is done.
/// The streak is kept in the profile's generic variables, since the profile has no field of its own for it.
class DailyRewardCheck : public Component {
public:
    static void Describe(Type<DailyRewardCheck>& type);

    /// The check of one visit: shows the calendar when a reward is due. True when it did.
    bool CheckNow();
    void Check();

    static DailyReward Load(const GameManager& game);
    static void Store(GameManager& game, const DailyReward& record);

    // The generic variables that hold the streak.
    static constexpr const char* DaysKey = "DailyRewardConsecutiveDays";
    static constexpr const char* PreviousDateKey = "DailyRewardPreviousDate";
    static constexpr const char* NextTimeKey = "DailyRewardNextTime";

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kelto
