#include <climits>

#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "save/records/legacy_records.h"

namespace kelto {

namespace {

int64_t DateOf(int64_t ticks) {
    return ticks - ticks % TicksPerDay;
}

// A count that no run of days can reach: a save changed by hand or from a build that counted otherwise. The
// calendar lays out days from 1 on only.
bool OutsideTheCalendar(int32_t days) {
    return days < 0 || days > INT_MAX - 10;
}

}  // namespace

bool DailyReward::CheckDay(int64_t now) {
    if (now <= nextRewardTime.ticks) return false;
    const int64_t today = DateOf(now);
    nextRewardTime = DateTime{today + TicksPerDay, DateTime::Kind::Local};
    if (DateOf(previousRewardDate.ticks) + TicksPerDay != today || OutsideTheCalendar(consecutiveDays))
        consecutiveDays = 0;
    previousRewardDate = DateTime{today, DateTime::Kind::Local};
    consecutiveDays += 1;
    return true;
}

DailyRewardLayout* DailyReward::TryGetDailyRewardPopup(DailyRewardLayout* popup) {
    GameManager* game = GameManager::Instance();
    if (!game || game->FirstRun()) return nullptr;
    const int64_t now = game->GetServerOrDeviceTime();
    Log::Info(fmt::format("CURR TIME {} NEXT REWARD TIME {}", FormatDateTime(now), FormatDateTime(nextRewardTime.ticks)));
    DailyRewardLayout* result = nullptr;
    if (CheckDay(now)) {
        if (popup) popup->Init(consecutiveDays, nextRewardTime);
        result = popup;
    }
    game->SaveGame();
    return result;
}

}  // namespace kelto
