/*
 * Decides on entering a menu screen whether the daily reward calendar opens. While enabled it
 * listens to the screen's `Entered` event; a check loads the streak from the profile, lets the
 * record judge whether a reward is due, writes back what changed, and then shows the calendar or
 * destroys it.
 */
#include "economy/rewards/daily_reward_check.h"

#include "core/game/game_manager.h"
#include "economy/rewards/daily_reward_popup.h"
#include "engine/platform/clock.h"
#include "engine/scene/type.h"
#include "menus/screens/menu_handler.h"
#include "menus/screens/menu_screen.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(DailyRewardCheck);

void DailyRewardCheck::Describe(Type<DailyRewardCheck>& type) {
    type.Operation("CheckNow", &DailyRewardCheck::Check);
}

namespace {

// A missing or unreadable date becomes the minimum date, so a new profile loads without a special
// case.
DateTime ReadDate(const GameManager& game, const char* key) {
    const std::optional<std::string> text = game.GetString(key);
    const std::optional<DateTicks> ticks = text ? ParseDateTime(*text) : std::nullopt;
    return ticks ? DateTime{*ticks, DateTime::Kind::Local} : DateTime::MinValue();
}

}  // namespace

DailyReward DailyRewardCheck::Load(const GameManager& game) {
    DailyReward record;
    record.consecutiveDays = game.GetInt(DaysKey);
    record.previousRewardDate = ReadDate(game, PreviousDateKey);
    record.nextRewardTime = ReadDate(game, NextTimeKey);
    return record;
}

void DailyRewardCheck::Store(GameManager& game, const DailyReward& record) {
    game.SetInt(DaysKey, record.consecutiveDays);
    game.SetString(PreviousDateKey, FormatDateTime(record.previousRewardDate.ticks));
    game.SetString(NextTimeKey, FormatDateTime(record.nextRewardTime.ticks));
}

void DailyRewardCheck::OnEnable() {
    if (auto* screen = Get<MenuScreenBase>()) screen->Entered.Add(*this, [this] { Check(); });
}

void DailyRewardCheck::OnDisable() {
    if (auto* screen = Get<MenuScreenBase>()) screen->Entered.Remove(*this);
}

void DailyRewardCheck::Check() {
    CheckNow();
}

bool DailyRewardCheck::CheckNow() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile() || !game->PlayerData().FirstTimeFlowDone) return false;
    MenuHandler* handler = Owner().GetInParent<MenuHandler>();
    if (!handler) return false;
    SceneObject* popupObject = handler->GetDailyRewardPopup();
    DailyRewardPopup* popup = popupObject ? popupObject->Get<DailyRewardPopup>() : nullptr;
    DailyReward record = Load(*game);
    // The call may also change the record, which is why it is compared with the stored one
    // afterwards.
    const bool due = record.TryGetDailyRewardPopup(popup) != nullptr;
    // Saved before the calendar shows, so the day counts as claimed even if the player closes it
    // early. An unchanged record causes no write.
    if (record != Load(*game)) Store(*game, record);
    if (due && popup) {
        handler->ShowPopup(*popup, false);
        return true;
    }
    // The pop-up object was obtained before the answer was known, so one that is not shown has to
    // be removed here.
    if (popupObject) SceneObject::Destroy(*popupObject);
    return false;
}

}  // namespace kelto
