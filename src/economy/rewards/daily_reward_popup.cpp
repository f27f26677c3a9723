/*
 * Shows the calendar of consecutive days and pays the day's reward. `Init` must run first: it lays
 * out the panel and sets `_initialized`, without which enabling schedules nothing. Enabling then
 * starts a short delay, `GiveReward` runs the reward sequence, and its end brings up the timer and
 * the spin button. `_state` guards against a new layout in mid-reward, while `_rewardStarted`
 * tells `OnDisable` whether the reward still has to be paid. Disabling also stops all routines and
 * delayed calls, so each showing needs its own `Init`.
 */
#include "economy/rewards/daily_reward_popup.h"

#include <fmt/format.h>

#include <optional>

#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/localization/localization_manager.h"
#include "economy/casino/casino_menu.h"
#include "economy/coins/coin_count_updater.h"
#include "engine/animation/animator.h"
#include "engine/platform/clock.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/dialogs/popup.h"
#include "menus/screens/menu_handler.h"

namespace kelto {

KELTO_COMPONENT(DailyRewardPopup);

// The three panels are required because `Init` uses the chosen one without a null test; the other
// object references are tested before use.
void DailyRewardPopup::Describe(Type<DailyRewardPopup>& type) {
    type.Field("closeButton", &DailyRewardPopup::closeButton)
        .Field("spinButton", &DailyRewardPopup::spinButton)
        .Field("exclamationBubble", &DailyRewardPopup::exclamationBubble)
        .Field("timeUntilRewardObj", &DailyRewardPopup::timeUntilRewardObj)
        .Field("firstSetOfDaysPanel", &DailyRewardPopup::firstSetOfDaysPanel, Required)
        .Field("nextSetOfDaysPanel", &DailyRewardPopup::nextSetOfDaysPanel, Required)
        .Field("nextSetOfDaysAnimatedPanel", &DailyRewardPopup::nextSetOfDaysAnimatedPanel, Required)
        .Field("spinLights", &DailyRewardPopup::spinLights)
        .Field("sparkles", &DailyRewardPopup::sparkles)
        .Field("flyingCoinsParticleSystemObj", &DailyRewardPopup::flyingCoinsParticleSystemObj)
        .Field("coinBurstSeconds", &DailyRewardPopup::coinBurstSeconds)
        .Field("bgPastDay", &DailyRewardPopup::bgPastDay)
        .Field("bgCurrentDay", &DailyRewardPopup::bgCurrentDay)
        .Field("bgFutureDay", &DailyRewardPopup::bgFutureDay)
        .Field("underGlowCurrentDay", &DailyRewardPopup::underGlowCurrentDay)
        .Field("animatedPanelX", &DailyRewardPopup::animatedPanelX)
        .Operation("OnClickExit", &DailyRewardPopup::OnClickExit)
        .Operation("OnClickCasino", &DailyRewardPopup::OnClickCasino)
        .Operation("OnClickImageArea", &DailyRewardPopup::OnClickImageArea)
        .Operation("ShowTimer", &DailyRewardPopup::ShowTimer)
        .Operation("ShowSpinButton", &DailyRewardPopup::ShowSpinButton)
        .Operation("ShowExitButton", &DailyRewardPopup::ShowExitButton);
}

namespace {

constexpr float RewardDelay = 0.65f;   // game seconds from the popup's showing to the payment
constexpr float ItemPopupSeconds = 3;  // how long the won item is shown, and when the next panel slides in
constexpr float ExtraCoinWait = 0.5f;
constexpr float TimerDelay = 0.3f, SpinButtonDelay = 0.6f;
constexpr float BubbleSeconds = 3;
constexpr int TapsForHint = 3;
constexpr float AllOwnedPopupSeconds = 2;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetChildActive(SceneObject* parent, std::string_view name, bool active) {
    if (!parent) return;
    if (SceneObject* child = parent->Find(name)) child->SetActive(active);
}

void SetChildText(SceneObject* parent, std::string_view name, const std::string& text) {
    if (!parent) return;
    if (SceneObject* child = parent->Find(name))
        if (auto* label = child->Get<Text>()) label->SetText(text);
}

// A canvas element is moved by its anchored position, any other object by its local position; y
// and z stay as they are.
void SetPanelX(const Ref<SceneObject>& panel, float x) {
    if (!panel) return;
    if (auto* rect = panel->Get<RectTransform>()) {
        rect->anchoredPosition.x = x;
    } else {
        Vec3 at = panel->LocalPosition();
        panel->SetLocalPosition({x, at.y, at.z});
    }
}

void Trigger(const Ref<SceneObject>& object, std::string_view name) {
    if (!object) return;
    if (auto* animator = object->Get<Animator>()) animator->SetTrigger(name);
}

// A span as a time of day, "HH:mm:ss": a span of a day or more wraps.
std::string AsClock(int64_t ticks) {
    // Whole seconds only, the rest is cut off. A span of 90,061 s leaves 3,661 after the wrap and
    // reads 01:01:01.
    const int64_t seconds = (ticks / TicksPerSecond) % 86'400;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

int DailyRewardPopup::GetRewardAmount(int day) {
    // Tested before the table, which therefore has no entry for 5. Day 9 gives 375, day 10 gives
    // -1, and day 11 falls through to 400.
    if (day % DaysPerPanel == 0) return -1;
    switch (day) {
        case 1: return 100;
        case 2: return 150;
        case 3: return 200;
        case 4: return 250;
        case 6: return 300;
        case 7: return 325;
        case 8: return 350;
        case 9: return 375;
        default: return 400;
    }
}

int DailyRewardPopup::FirstDayOfBlock(int day) {
    // Floor division, so that the formula holds for every day the calendar can be given.
    const int block = (day - 1) >= 0 ? (day - 1) / DaysPerPanel : -((DaysPerPanel - day) / DaysPerPanel);
    // Day 7 is in block 1 and day 10 still is, as 9 / 5 = 1, so both give 6. Day 0 gives block -1
    // and first day -4, where plain division would round towards zero and give 1.
    return DaysPerPanel * block + 1;
}

// The index counts from 0 but the children are named from `Day1`, so index 4 finds `Day5`. Callers
// must expect null for a panel that lacks the child.
SceneObject* DailyRewardPopup::DayObject(SceneObject& panel, int index) const {
    return panel.Find(fmt::format("Day{}", index + 1));
}

// Touches only texts and pictures, not the past, current or future look, so it serves both the
// panel on show and the one that slides in.
void DailyRewardPopup::LabelDays(SceneObject& panel, int firstDay) {
    for (int i = 0; i < DaysPerPanel; ++i) {
        SceneObject* dayObject = DayObject(panel, i);
        if (!dayObject) continue;
        const int day = firstDay + i;
        const int coins = GetRewardAmount(day);
        const LocalizationManager* texts = LocalizationManager::Instance();
        SetChildText(dayObject, "DayLabel",
                     texts ? texts->GetFormattedString("day_number", {std::to_string(day)}) : std::to_string(day));
        SetChildText(dayObject, "RewardLabel", coins < 0 ? std::string("?") : std::to_string(coins));
        // The reward's picture: coins, or the mystery of an item day.
        SetChildActive(dayObject, "Coin", coins >= 0);
        SetChildActive(dayObject, "Mystery", coins < 0);
    }
}

void DailyRewardPopup::Init(int day, DateTime nextRewardTime) {
    // The running sequence reads `_day`, `_dayIndex` and the active panel, so a new layout in the
    // middle would change the reward under way.
    if (_state == GivingReward) return;
    // The record starts a broken count anew; a caller's count below 1 is the first day all the same.
    _day = day < 1 ? 1 : day;
    _nextRewardTime = nextRewardTime;
    _finished = false;
    _rewardStarted = false;
    SetActive(closeButton, false);
    SetActive(timeUntilRewardObj, false);
    SetActive(spinButton, false);
    SetActive(exclamationBubble, false);
    _showingBubble = false;
    // All lights and sparkles go off first, because the loop below only switches on those this day
    // needs and an earlier layout may have left others lit.
    for (const auto& light : spinLights) SetActive(light, false);
    for (const auto& sparkle : sparkles) SetActive(sparkle, false);

    const bool firstBlock = _day <= DaysPerPanel;
    // Days 1 to 5 have a panel of their own; all later blocks share the other one, which is
    // labelled anew for each.
    _activeSetOfDays = firstBlock ? firstSetOfDaysPanel : nextSetOfDaysPanel;
    SetActive(firstSetOfDaysPanel, firstBlock);
    SetActive(nextSetOfDaysPanel, !firstBlock);
    SetActive(nextSetOfDaysAnimatedPanel, false);

    SceneObject& panel = *_activeSetOfDays;
    LabelDays(panel, FirstDayOfBlock(_day));
    // Position within the panel, from 0: day 7 gives 2 - 1 = 1. Multiples of five have remainder 0
    // and would give -1, so they are set to the last place, 4.
    _dayIndex = _day % DaysPerPanel == 0 ? DaysPerPanel - 1 : _day % DaysPerPanel - 1;

    for (int i = 0; i < DaysPerPanel; ++i) {
        SceneObject* dayObject = DayObject(panel, i);
        if (!dayObject) continue;
        SetChildActive(dayObject, "Glow", false);
        SetChildActive(dayObject, "CheckMark", false);
        SceneObject* base = dayObject->Find("BaseImage");
        UiImage* baseImage = base ? base->Get<UiImage>() : nullptr;
        // On day 3 the index is 2: tiles 0 and 1 get the past look with a check mark, tile 2
        // glows, and tiles 3 and 4 look like future days. The current day's check mark waits for
        // `RewardAnimationFinished`.
        if (i < _dayIndex) {
            if (baseImage) baseImage->sprite = bgPastDay;
            SetChildActive(dayObject, "CheckMark", true);
            // The list comes from data and may be shorter than the panel, hence the bounds test.
            if (i < static_cast<int>(sparkles.size())) SetActive(sparkles[i], true);
        } else if (i == _dayIndex) {
            if (baseImage) baseImage->sprite = bgCurrentDay;
            if (SceneObject* glow = dayObject->Find("Glow")) {
                glow->SetActive(true);
                if (auto* image = glow->Get<UiImage>()) image->sprite = underGlowCurrentDay;
            }
            if (i < static_cast<int>(spinLights.size())) SetActive(spinLights[i], true);
        } else if (baseImage) {
            baseImage->sprite = bgFutureDay;
        }
    }
    // Set last, once the day and the panel that `OnEnable` and the reward sequence rely on are in
    // place.
    _initialized = true;
}

void DailyRewardPopup::OnEnable() {
    PopupBase::OnEnable();
    if (!_initialized) return;
    SetActive(flyingCoinsParticleSystemObj, false);
    SetActive(closeButton, true);
    // The close button is already active during this delay, so the player can leave before the
    // payment; `OnDisable` covers that case.
    Invoke([this] { GiveReward(); }, RewardDelay);
}

void DailyRewardPopup::OnDisable() {
    // Closed before its reward was given: the day is already counted as claimed, so it is paid now, unseen.
    if (_initialized && !_rewardStarted) GrantUnseen();
    if (_initialized) {
        // A delayed call left over from this showing could otherwise give a reward or reveal
        // buttons in the next one. The reward itself is not lost, as it has either been started or
        // was granted just above.
        StopAllRoutines();
        CancelInvokes();
        // Undoes the slide: both day panels return to the middle and the animated one to its
        // waiting place, so the next showing starts from the same positions.
        SetPanelX(firstSetOfDaysPanel, 0);
        SetPanelX(nextSetOfDaysPanel, 0);
        SetPanelX(nextSetOfDaysAnimatedPanel, animatedPanelX);
        // The layout is used up; enabling again without a new `Init` gives no second reward.
        _initialized = false;
    }
    PopupBase::OnDisable();
}

// Both flags are set before the routine starts. If the pop-up is disabled from here on,
// `OnDisable` sees the reward as started and does not pay it again.
void DailyRewardPopup::GiveReward() {
    _state = GivingReward;
    _rewardStarted = true;
    Start(RewardSequence());
}

void DailyRewardPopup::GrantUnseen() {
    _rewardStarted = true;
    const int coins = GetRewardAmount(_day);
    // A negative amount marks an item day, so only real coin amounts reach the payment here.
    if (coins >= 0) return PayCoins(coins);
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    std::vector<RewardItem> items;
    for (ItemType type : {ItemType::Car, ItemType::Level})
        for (int id : game->GetLockedItems(type, UnlockedBy::SlotMachine)) items.push_back({type, id});
    if (items.empty()) return PayCoins(CoinsWhenAllOwned);
    // Relies on `Range` leaving out its upper bound: with three items the index must be 0, 1 or 2.
    // The list is known not to be empty at this point.
    const RewardItem item = items[static_cast<size_t>(Random::Range(0, static_cast<int>(items.size())))];
    game->AddItemToPlayersCollection(item.itemType, item.id);
}

void DailyRewardPopup::PayCoins(int amount) {
    // The day is already counted as claimed in the profile: its coins are saved with it, not at some later save.
    ResourceManager::AddCoins(amount, "daily reward");
}

// Pays first and waits afterwards, so stopping the routine during the wait costs the player only
// the animation. Coin days and item days differ in their show and in the length of the wait, and
// both end in `RewardAnimationFinished`.
Routine DailyRewardPopup::RewardSequence() {
    const int coins = GetRewardAmount(_day);
    float wait = ItemPopupSeconds;
    if (coins >= 0) {
        SceneObject* dayObject = _activeSetOfDays ? DayObject(*_activeSetOfDays, _dayIndex) : nullptr;
        const Vec3 from = dayObject ? dayObject->Position() : Vec3{};
        // Given before the payment, so the counter knows the starting point when the coins arrive.
        // Without a day tile it is the origin.
        CoinCountUpdater::CoinsAddedFrom(from);
        PayCoins(coins);
        if (SceneObject* burst = flyingCoinsParticleSystemObj.Get(); burst && dayObject) {
            // Over the day's tile: the layout places a canvas element by its parent's rectangle.
            burst->SetParent(dayObject, false);
            if (auto* rect = burst->Get<RectTransform>()) {
                rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
                rect->anchoredPosition = {0, 0};
            }
            // Off and on again, so that a burst object that was already active is enabled afresh.
            burst->SetActive(false);
            burst->SetActive(true);
        }
        // With the default burst of 1 s the wait is 1.5 s, against 3 s on an item day.
        wait = coinBurstSeconds + ExtraCoinWait;
    } else {
        TryGiveRewardItem(ItemPopupSeconds);
        // Only item days reach this, and they close their panel: after day 5 the next day belongs
        // to a new block.
        Invoke([this] { SlideInNextSetOf5Days(); }, ItemPopupSeconds);
    }
    co_await Seconds(wait);
    RewardAnimationFinished();
}

void DailyRewardPopup::TryGiveRewardItem(float popupShowDuration) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    std::vector<RewardItem> items;
    for (ItemType type : {ItemType::Car, ItemType::Helmet, ItemType::Level})
        for (int id : game->GetLockedItems(type, UnlockedBy::SlotMachine)) items.push_back({type, id});
    MenuHandler* handler = MenuHandlerScript();
    if (!items.empty()) {
        const RewardItem item = items[static_cast<size_t>(Random::Range(0, static_cast<int>(items.size())))];
        // The item joins the collection before any pop-up is looked up, so a missing handler or
        // pop-up costs the announcement but not the prize.
        game->AddItemToPlayersCollection(item.itemType, item.id);
        const bool arena = item.itemType == ItemType::Level;
        if (item.itemType == ItemType::Helmet) return;
        const SlotPrize prize = arena ? SlotPrize::Level : SlotPrize::Car;
        Popup* popup = handler ? handler->GetPopup(Popups::WinPopup) : nullptr;
        if (!popup) return;
        // Arena pictures are passed with a size of 1 by 1 and the others with 2 by 2. The last
        // argument is how long the announcement stays, which the reward sequence sets equal to its
        // own wait.
        popup->Init(LocalizationManager::Text("you_got"),
                    LocalizationManager::Text(CasinoMenu::GetPrizeName(prize, item.id)), "", "", "",
                    CasinoMenu::GetThumbSprite(prize, item.id), arena ? Vec2{1, 1} : Vec2{2, 2}, nullptr, nullptr,
                    popupShowDuration);
        handler->ShowPopup(*popup, true);
        return;
    }
    // Reached only when nothing is left to unlock. As above, the payment comes before the pop-up,
    // so the coins do not depend on it being found.
    CoinCountUpdater::CoinsAddedFrom(Owner().Position());
    PayCoins(CoinsWhenAllOwned);
    Popup* popup = handler ? handler->GetPopup(Popups::TextWithCoinShowerPopup) : nullptr;
    if (!popup) return;
    popup->Init(std::to_string(CoinsWhenAllOwned), LocalizationManager::Text("youve_already_unlocked"), "", "", "",
                std::nullopt, {0, 0}, nullptr, nullptr, AllOwnedPopupSeconds);
    handler->ShowPopup(*popup, true);
}

void DailyRewardPopup::RewardAnimationFinished() {
    // Makes a repeated call harmless: a second one would schedule the timer and button twice and
    // start another countdown.
    if (_state == RewardGiven || _finished) return;
    _finished = true;
    // The timer appears after 0.3 s and the spin button after 0.6 s, both counted from now, so
    // they follow each other 0.3 s apart.
    Invoke([this] { ShowTimer(); }, TimerDelay);
    Invoke([this] { ShowSpinButton(); }, SpinButtonDelay);
    if (_activeSetOfDays)
        if (SceneObject* dayObject = DayObject(*_activeSetOfDays, _dayIndex))
            SetChildActive(dayObject, "CheckMark", true);
    // The countdown is started only on an active object; `OnDisable` is what later stops it.
    if (Owner().ActiveInHierarchy()) Start(Countdown());
    // From here on taps on the days count towards the hint, and `Init` accepts a new layout again.
    _state = RewardGiven;
}

// Has no end of its own and runs until the routines are stopped. The label is looked up once and
// then kept; while it is missing, each pass tries again.
Routine DailyRewardPopup::Countdown() {
    for (;;) {
        if (!_timeUntilRewardLabel && timeUntilRewardObj)
            if (SceneObject* label = timeUntilRewardObj->Find("Label"))
                _timeUntilRewardLabel = Ref<Text>(label->Get<Text>());
        GameManager* game = GameManager::Instance();
        // Read afresh on every pass instead of counting down, so late frames add no drift. The
        // device clock serves only when there is no game manager.
        const int64_t now = game ? game->GetServerOrDeviceTime() : Clock::LocalNow();
        // Stops at zero once the time has passed, so the label never shows a negative span.
        const int64_t remaining = _nextRewardTime.ticks > now ? _nextRewardTime.ticks - now : 0;
        if (_timeUntilRewardLabel)
            _timeUntilRewardLabel->SetText(LocalizationManager::Text("next_reward_in") + " " + AsClock(remaining));
        co_await Seconds(1);
    }
}

void DailyRewardPopup::SlideInNextSetOf5Days() {
    if (!nextSetOfDaysAnimatedPanel) return;
    SceneObject& panel = *nextSetOfDaysAnimatedPanel;
    // Called on the last day of a block, where the following day opens the next one: after day 5
    // the labels run from 6 to 10.
    LabelDays(panel, _day + 1);
    for (int i = 0; i < DaysPerPanel; ++i)
        if (SceneObject* dayObject = DayObject(panel, i)) {
            // None of these days has been reached, so all five get the future look without glow or
            // check mark.
            SetChildActive(dayObject, "Glow", false);
            SetChildActive(dayObject, "CheckMark", false);
            if (SceneObject* base = dayObject->Find("BaseImage"))
                if (auto* image = base->Get<UiImage>()) image->sprite = bgFutureDay;
        }
    // Filled in while still hidden and activated before the trigger, so the panel enters with its
    // final labels.
    panel.SetActive(true);
    Trigger(nextSetOfDaysAnimatedPanel, "SlideIn");
    Trigger(_activeSetOfDays, "SlideOut");
}

void DailyRewardPopup::ShowTimer() {
    SetActive(timeUntilRewardObj, true);
}

void DailyRewardPopup::ShowSpinButton() {
    SetActive(spinButton, true);
}

void DailyRewardPopup::ShowExitButton() {
    SetActive(closeButton, true);
}

void DailyRewardPopup::OnClickExit() {
    // Leaving `GivingReward` matters when the player exits during the sequence: otherwise the next
    // `Init` would return at once and lay out nothing.
    _state = Idle;
    Hide();
}

void DailyRewardPopup::OnClickCasino() {
    // Taken before the pop-up hides, so changing the screen does not depend on a lookup from a
    // closed pop-up.
    MenuHandler* handler = MenuHandlerScript();
    OnClickExit();
    if (handler) handler->TransitionToNextScreen(Menus::Casino);
}

void DailyRewardPopup::OnClickImageArea() {
    if (_state != RewardGiven) return;
    // The third tap brings the count to 3 and passes; the count then starts over, even if the
    // bubble is still showing and no new one is started.
    if (++_clicksOnImageAreacount < TapsForHint) return;
    _clicksOnImageAreacount = 0;
    if (!_showingBubble) Start(ShowBubbleAWhile());
}

// `_showingBubble` keeps a second routine from overlapping this one. The bubble object stays
// active after the `Hide` trigger, which leaves its animator running; `Init` is what switches it
// off.
Routine DailyRewardPopup::ShowBubbleAWhile() {
    _showingBubble = true;
    SetActive(exclamationBubble, true);
    Trigger(exclamationBubble, "Show");
    co_await Seconds(BubbleSeconds);
    Trigger(exclamationBubble, "Hide");
    _showingBubble = false;
}

}  // namespace kelto
