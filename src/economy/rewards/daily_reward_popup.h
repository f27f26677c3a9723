#pragma once
#include <string>
#include <vector>

#include "menus/dialogs/popup_base.h"
#include "save/records/legacy_records.h"

namespace kelto {

class Text;
enum class ItemType;

/// The calendar of days played in a row: five days a panel, the day's coins paid as it opens, and on every fifth day
/// a locked character or arena (500 coins once nothing is left to win). `Init` lays it out before it is shown.
class DailyRewardPopup : public PopupBase, public DailyRewardLayout {
public:
    using DescribedBase = PopupBase;
    static void Describe(Type<DailyRewardPopup>& type);

    enum State { Idle = 0, GivingReward = 1, RewardGiven = 2 };

    /// The day's reward item: a character or an arena.
    struct RewardItem {
        ItemType itemType{};
        int id = 0;
    };

    void Init(int day, DateTime nextRewardTime) override;
    void GiveReward();
    /// A locked character or arena for `popupShowDuration` seconds of its pop-up; 500 coins when none is left.
    void TryGiveRewardItem(float popupShowDuration);
    void RewardAnimationFinished();
    void SlideInNextSetOf5Days();
    void ShowTimer();
    void ShowSpinButton();
    void ShowExitButton();
    void OnClickExit();
    void OnClickCasino();
    /// Three taps on the days show a hint for 3 s, once the reward is given.
    void OnClickImageArea();
    /// The coins of that day; -1 on every fifth day, which gives an item instead.
    static int GetRewardAmount(int day);
    /// The first day of the panel that holds `day`: 1, 6, 11, ...
    static int FirstDayOfBlock(int day);

    int Day() const { return _day; }
    int DayIndex() const { return _dayIndex; }
    int StateNow() const { return _state; }
    bool Initialized() const { return _initialized; }

    static constexpr int DaysPerPanel = 5;
    static constexpr int CoinsWhenAllOwned = 500;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine RewardSequence();
    Routine Countdown();
    Routine ShowBubbleAWhile();
    /// The day and reward labels of a panel whose first day is `firstDay`.
    void LabelDays(SceneObject& panel, int firstDay);
    SceneObject* DayObject(SceneObject& panel, int index) const;
    void PayCoins(int amount);
    /// The day's reward without its show, for a calendar closed before it was given.
    void GrantUnseen();

    Ref<SceneObject> closeButton, spinButton, exclamationBubble, timeUntilRewardObj;
    Ref<SceneObject> firstSetOfDaysPanel, nextSetOfDaysPanel, nextSetOfDaysAnimatedPanel;
    std::vector<Ref<SceneObject>> spinLights;  // one a day of a panel
    std::vector<Ref<SceneObject>> sparkles;    // one a day: twinkle on the days gone by
    Ref<SceneObject> flyingCoinsParticleSystemObj;
    float coinBurstSeconds = 1;  // how long the coin burst plays
    std::string bgPastDay, bgCurrentDay, bgFutureDay, underGlowCurrentDay;
    float animatedPanelX = 455;  // where the next panel waits before it slides in

    Ref<SceneObject> _activeSetOfDays;
    Ref<Text> _timeUntilRewardLabel;
    int _state = Idle;
    int _day = 1;
    int _dayIndex = 0;
    DateTime _nextRewardTime;
    bool _initialized = false;
    int _clicksOnImageAreacount = 0;
    bool _showingBubble = false;
    bool _finished = false;       // the end of the reward sequence has run
    bool _rewardStarted = false;  // the day's reward has been given or is being given
};

}  // namespace kelto
