/*
 * Picks the day's challenge from a fixed table, keeps the choice in the profile and prepares a
 * match for it. The date gives an id, the id is stored with a time stamp, and the lookup copies
 * the matching table entry into a cache. A new pick clears the score, the reward flags and that
 * cache together, then saves the profile. Code that changes the stored id must also drop the
 * cache, or the old challenge is still returned.
 */
#include "tournament/koth/koth_challenge_manager.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>

#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "progression/leaderboards/kelto_leaderboard_manager.h"
#include "save/player_data_object.h"

namespace kelto {

namespace {

using Score = DailyKothChallenge::Score;

// A row's position is its challenge id. Time and length limits are in hundredths, so 1000 is
// 10.00; the three limits rise, or fall where a lower score is better, as in 12000, 6000, 4000.
struct Row {
    int arena;
    const char* key;
    Score score;
    bool lower;
    int star1, star2, star3;
};

// In id order. The odd week's challenges have no leaderboard on Android.
constexpr std::array<Row, KothChallengeManager::ChallengeCount> Table{{
    {301, "defend_your_goal_as_long_as_you_can", Score::Time, false, 1000, 2500, 4500},
    {307, "score_as_many_points_as_you_can_before_time", Score::Count, false, 1, 3, 5},
    {116, "srore_as_many_points_as_you_can_before_opponent", Score::Count, false, 1, 5, 10},
    {306, "collect_as_many_trophies_as_you_can_before_time", Score::Count, false, 5, 10, 15},
    {121, "score_x_points_as_fast_as_you_can", Score::Time, true, 12000, 6000, 4000},
    {304, "stay_on_the_arena_as_long_as_you_can", Score::Time, false, 1000, 3500, 5000},
    {308, "collect_all_trophies_as_fast_as_you_can", Score::Time, true, 12000, 3000, 2000},
    {309, "go_as_far_as", Score::Length, false, 2000, 3000, 4000},
    {310, "finish_fast", Score::Time, true, 12000, 4000, 3000},
    {319, "score_as_many_points_as_you_can_before_time", Score::Count, false, 1, 3, 5},
    {311, "stay_on_the_arena_as_long_as_you_can", Score::Time, false, 500, 1000, 1500},
    {312, "reach_checkpoints", Score::Time, true, 12000, 4000, 2500},
    {313, "jump_as_far", Score::Length, false, 1500, 1900, 2500},
    {314, "finish_fast_watch_out", Score::Time, true, 12000, 4000, 2500},
}};

// The goal count of the race to score (id 4) is part of its task text.
constexpr int RaceToScoreId = 4;
constexpr const char* RaceToScoreGoals = "3";
// In the stay-on-the-arena challenge the opponent is twice the size.
constexpr int StayOnTheArenaId = 5;

// Sunday first: the even week starts with its Sunday challenge 6, the odd week with 13.
constexpr std::array<int, 7> EvenWeek{6, 0, 1, 2, 3, 4, 5};
constexpr std::array<int, 7> OddWeek{13, 7, 8, 9, 10, 11, 12};

// 0001-01-01 was a Monday.
int WeekdayOf(DateTicks ticks) {
    // The added 1 makes Sunday 0: day 0 gives 1, Monday, and day 6 gives 7 % 7 = 0.
    return static_cast<int>((ticks / TicksPerDay + 1) % 7);
}

// Weeks start on Sunday and the first week is the one holding 1 January.
int WeekOfYear(DateTicks ticks) {
    const CalendarTime date = CalendarFromTicks(ticks);
    const DateTicks newYear = *TicksFromCalendar({date.year, 1, 1});
    const int dayOfYear = static_cast<int>((ticks - newYear) / TicksPerDay);
    // Adding the weekday of 1 January lines the count up with Sundays. If the year starts on a
    // Wednesday (3), Saturday the 4th gives (3 + 3) / 7 + 1 = 1 and Sunday the 5th gives (4 + 3) /
    // 7 + 1 = 2.
    return (dayOfYear + WeekdayOf(newYear)) / 7 + 1;
}

std::string WithGroups(long long whole) {
    std::string digits = std::to_string(std::llabs(whole));
    // Works from the right, so an insertion leaves the positions still to come unmoved: 1234567 is
    // cut at 4, then at 1, giving 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return whole < 0 ? "-" + digits : digits;
}

}  // namespace

int KothChallengeManager::ChallengeIdForDate(DateTicks date) {
    const auto& week = WeekOfYear(date) % 2 == 0 ? EvenWeek : OddWeek;
    return week[static_cast<size_t>(WeekdayOf(date))];
}

void KothChallengeManager::Initialize() {
    if (isInit) return;
    // Set before the work, so a nested call made during the steps below returns at once.
    isInit = true;
    UpdateDaily(false);
    CreateKothChallenges();
    GetKothChallenge();
}

// The pointer leads into the cached copy, so it must not be kept across a new pick, which destroys
// that copy.
const DailyKothChallenge* KothChallengeManager::GetKothChallenge() {
    if (kothChallenge) return &*kothChallenge;
    if (kothChallenges.empty()) CreateKothChallenges();
    // A stored id that names no challenge (a new profile's -1, or a damaged save) starts the day's.
    const int current = _game.PlayerData().currentKoth;
    if (current < 0 || current >= ChallengeCount) GetNextKoth(false);
    // Read again, because the pick above may just have replaced the id.
    const int id = _game.PlayerData().currentKoth;
    for (const DailyKothChallenge& challenge : kothChallenges)
        if (challenge.id == id) kothChallenge = challenge;
    return kothChallenge ? &*kothChallenge : nullptr;
}

void KothChallengeManager::UpdateDaily(bool force) {
    if (force) {
        GetNextKoth(true);
        forced = true;
        return;
    }
    // Offline the stored challenge stays, as this check goes by the server's time alone.
    if (forced || !_game.IsOnline()) return;
    const DateTicks now = _game.GetServerTime();
    // A stamp exactly a week ahead falls on the same weekday as now, so the weekday test alone
    // would let it stand; the distance test catches it.
    const DateTicks chosen = _game.PlayerData().currentKothTime.ticks;
    // A choice stamped more than a day ahead came from a clock that was wrong.
    if (chosen - now > TicksPerDay || WeekdayOf(chosen) != WeekdayOf(now)) GetNextKoth(false);
}

void KothChallengeManager::GetNextKoth(bool forceNext) {
    PlayerDataObject& profile = _game.PlayerData();
    int next = 0;
    if (forceNext) {
        // Wraps round the table: 13 leads to 0, and so does a new profile's -1.
        next = profile.currentKoth + 1;
        if (next >= ChallengeCount || next < 0) next = 0;
    } else {
        next = ChallengeIdForDate(_game.GetServerOrDeviceTime());
    }
    profile.kothTickets = profile.kothCoins = profile.kothUpgradePoints = false;
    profile.currentKoth = next;
    profile.currentKothScore = -1;
    profile.currentKothTime = DateTime{_game.GetServerOrDeviceTime(), DateTime::Kind::Local};
    // Dropped before the save and the leaderboard's load, so a lookup made from there on finds the
    // new id.
    kothChallenge.reset();
    _game.SaveGame();
    if (KeltoLeaderboardManager* boards = _game.GetLeaderBoard()) boards->Load();
}

void KothChallengeManager::CreateKothChallenges() {
    kothChallenges.clear();
    for (int id = 0; id < ChallengeCount; ++id) {
        const Row& row = Table[static_cast<size_t>(id)];
        DailyKothChallenge challenge;
        challenge.id = id;
        challenge.level = {row.arena};
        challenge.star1 = row.star1;
        challenge.star2 = row.star2;
        challenge.star3 = row.star3;
        challenge.descriptionKey = row.key;
        challenge.descriptionReplaceStrings = {id == RaceToScoreId ? RaceToScoreGoals : ""};
        challenge.score = row.score;
        challenge.lowerIsBetter = row.lower;
        kothChallenges.push_back(std::move(challenge));
    }
}

void KothChallengeManager::SetupKothParameters() {
    GameManager::MatchSettings& match = _game.matchSettings;
    match.p1AIOn = false;
    match.p2AIOn = true;
    _game.footballScore1 = _game.footballScore2 = 0;
    match.p2Car = 0;
    match.p1Helmet = match.p2Helmet = 0;
    match.ballScale = 1;
    match.timer = 0;
    match.p1Scale = 1;
    const DailyKothChallenge* challenge = GetKothChallenge();
    // Only id 5 doubles the opponent; id 10 uses the same task text but keeps scale 1.
    match.p2Scale = challenge && challenge->id == StayOnTheArenaId ? 2.f : 1.f;
}

std::string KothChallengeManager::CurrentKothScoreToText() {
    const int score = _game.PlayerData().currentKothScore;
    const DailyKothChallenge* challenge = GetKothChallenge();
    if (!challenge || challenge->score == Score::Count) return std::to_string(score);
    // Hundredths, shown with two decimals.
    const std::string text = WithGroups(score / 100) + fmt::format(".{:02}", std::abs(score % 100));
    // Whole part 0 has lost its sign, so it is put back here: -1 becomes -0.01. For -250 the whole
    // part -2 already carries it.
    const bool negative = score < 0 && score / 100 == 0;
    return LocalizationManager::WithUnit(challenge->ScoreIsTime() ? "seconds_short" : "metres_short",
                                         (negative ? "-" : "") + text);
}

}  // namespace kelto
