/*
 * Chooses the day's challenge from a fixed table, prepares its match settings and turns a finished
 * run's score into rewards and records. The profile keeps the chosen id, its time stamp, the day's
 * score and the claimed rewards, while this class caches a copy of the chosen challenge.
 * GetNextKoth changes the id and drops that copy, and GetKothChallenge builds it again on demand.
 * EndRun pays and saves at once; the award flags and the last award only tell the popup what to
 * show.
 */
#include "core/game/koth_challenge_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/game/game_hooks.h"
#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/localization/localization_manager.h"
#include "engine/scene/time.h"
#include "save/player_data_object.h"

namespace kelto {

namespace {

using Score = DailyKothChallenge::Score;

// The star limits use the unit of the score: hundredths for Time and Length, whole points for
// Count. With `lower` set they fall instead of rise: 12000, 6000, 4000 means 120, 60 and 40
// seconds.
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
    // Day 0 is a Monday and must give 1, as Sunday is 0 here and in the week tables; hence the +
    // 1.
    return static_cast<int>((ticks / TicksPerDay + 1) % 7);
}

// Weeks start on Sunday and the first week is the one holding 1 January.
int WeekOfYear(DateTicks ticks) {
    const CalendarTime date = CalendarFromTicks(ticks);
    const DateTicks newYear = *TicksFromCalendar({date.year, 1, 1});
    const int dayOfYear = static_cast<int>((ticks - newYear) / TicksPerDay);
    // Adding the weekday of 1 January lines the count up with Sundays. In a year that starts on a
    // Wednesday (3), Saturday 4 January gives (3 + 3) / 7 + 1 = 1 and Sunday 5 January (4 + 3) / 7
    // + 1 = 2.
    return (dayOfYear + WeekdayOf(newYear)) / 7 + 1;
}

// Commas go in from the right, so the positions still to come stay valid: 1234567 becomes 1234,567
// and then 1,234,567.
std::string WithGroups(long long whole) {
    std::string digits = std::to_string(std::llabs(whole));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return whole < 0 ? "-" + digits : digits;
}

}  // namespace

// The week number restarts with the year, so a year that ends in week 53 is followed by week 1 and
// the odd table serves both.
int KothChallengeManager::ChallengeIdForDate(DateTicks date) {
    const auto& week = WeekOfYear(date) % 2 == 0 ? EvenWeek : OddWeek;
    return week[static_cast<size_t>(WeekdayOf(date))];
}

void KothChallengeManager::Initialize() {
    if (isInit) return;
    // Set before the work, so that a nested call, say from the kothDayStarted hook, returns at
    // once.
    isInit = true;
    UpdateDaily(false);
    CreateKothChallenges();
    GetKothChallenge();
}

const DailyKothChallenge* KothChallengeManager::Today() {
    GameManager* game = GameManager::Instance();
    return game ? game->kothChallengeManager().GetKothChallenge() : nullptr;
}

// The pointer leads into the cached copy and holds only until GetNextKoth resets it; fetch it
// again after anything that may pick a new challenge.
const DailyKothChallenge* KothChallengeManager::GetKothChallenge() {
    if (kothChallenge) return &*kothChallenge;
    if (kothChallenges.empty()) CreateKothChallenges();
    // A stored id that names no challenge (a new profile's -1, or a damaged save) starts the day's.
    const int current = _game.PlayerData().currentKoth;
    if (current < 0 || current >= ChallengeCount) GetNextKoth(false);
    // Read again, because GetNextKoth may just have replaced the id.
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
    // Without a trusted time the stored choice stands, so changing the device's clock does not
    // bring a new challenge here.
    if (forced || !_game.IsOnline()) return;
    const DateTicks now = _game.GetServerTime();
    const DateTicks chosen = _game.PlayerData().currentKothTime.ticks;
    // A choice stamped more than a day ahead came from a clock that was wrong. The date, not the weekday, decides:
    // a week away is a new day too.
    if (chosen - now > TicksPerDay || chosen / TicksPerDay != now / TicksPerDay) GetNextKoth(false);
}

void KothChallengeManager::GetNextKoth(bool forceNext) {
    PlayerDataObject& profile = _game.PlayerData();
    int next = 0;
    // A forced step ignores the calendar and walks the table in id order: 13 wraps to 0, and a new
    // profile's -1 also leads to 0.
    if (forceNext) {
        next = profile.currentKoth + 1;
        if (next >= ChallengeCount || next < 0) next = 0;
    } else {
        next = ChallengeIdForDate(_game.GetServerOrDeviceTime());
    }
    profile.kothTickets = profile.kothCoins = profile.kothUpgradePoints = false;
    profile.currentKoth = next;
    // -1 means no run yet today; EndRun relies on it to accept the first score whatever it is.
    profile.currentKothScore = -1;
    profile.currentKothTime = DateTime{_game.GetServerOrDeviceTime(), DateTime::Kind::Local};
    // The cached copy must go before the hook runs, or a listener asking for the challenge would
    // still get the previous one.
    kothChallenge.reset();
    _game.SaveGame();
    if (GameHooks::kothDayStarted) GameHooks::kothDayStarted(_game);
}

// Ids equal table positions, which the range check in GetKothChallenge depends on. Clearing first
// keeps a repeated call from doubling the list.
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

int KothChallengeManager::HalloweenArena(int arena) {
    switch (arena) {
        case 301: return 323;
        case 307: return 322;
        case 313: return 324;
        default: return arena;
    }
}

void KothChallengeManager::UseHalloweenArena() {
    if (!GetKothChallenge() || kothChallenge->level.empty()) return;
    // Only the cached copy changes, so the next pick starts from the table's arena again. A second
    // call does no harm: 301 becomes 323, which has no twin and stays.
    kothChallenge->level.front() = HalloweenArena(kothChallenge->level.front());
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
    // Without a challenge the opponent keeps the normal size.
    match.p2Scale = challenge && challenge->id == StayOnTheArenaId ? 2.f : 1.f;
}

// The order matters: the old score is read before it is overwritten, the rewards are drawn and
// marked as claimed, then paid, and the scores are stored last.
void KothChallengeManager::EndRun(int score, int carId) {
    const DailyKothChallenge* challenge = GetKothChallenge();
    if (!challenge) return;
    PlayerDataObject& profile = _game.PlayerData();
    const int old = profile.currentKothScore;
    _game.oldKothScore = old;
    const bool better = challenge->IsBetterThan(score, old);
    // Only stars beyond the day's best count. A run that lifts the day from one star to three
    // gives 2, so up to two kinds are drawn.
    const int gained = challenge->GetStars(score) - challenge->GetStars(old);
    // Cleared on each run, so that an earlier run's award is not paid a second time below.
    AwardCoins = AwardTickets = AwardUpgradePoints = false;
    lastAward = {};
    if (better && gained > 0) {
        // One kind a new star, each drawn from those still unclaimed today, in the order tickets, coins, upgrades.
        std::vector<bool*> open;
        if (!profile.kothTickets) open.push_back(&AwardTickets);
        if (!profile.kothCoins) open.push_back(&AwardCoins);
        if (!profile.kothUpgradePoints) open.push_back(&AwardUpgradePoints);
        for (int star = 0; star < gained && !open.empty(); ++star) {
            const int pick = Random::Range(0, static_cast<int>(open.size()));
            *open[static_cast<size_t>(pick)] = true;
            // A drawn kind leaves the list, so no kind comes up twice in a run. With coins already
            // claimed and two new stars, tickets and upgrades are both drawn.
            open.erase(open.begin() + pick);
        }
    }
    if (AwardTickets) {
        // Added rather than assigned, as the upgrade branch may put its replacement tickets on
        // top: 2 + 2 = 4, paid in a single call.
        lastAward.tickets += TicketsAward;
        profile.kothTickets = true;
    }
    if (AwardCoins) {
        lastAward.coins = CoinsAward;
        profile.kothCoins = true;
    }
    if (AwardUpgradePoints) {
        // The run's own car when it still has room, else a random owned one that has; with none, tickets instead.
        int amount = 0, character = -1;
        if (const int missing = carId > 0 ? _game.MissingUpgradePointsForCar(carId) : 0; missing > 0) {
            character = carId;
            // Never more than the car has room for: with 2 points missing the award is 2, not 3.
            amount = std::min(missing, UpgradePointsAward);
        } else {
            character = _game.GetCharIdForUpgrades(UpgradePointsAward, amount);
        }
        if (character > 0 && amount > 0) {
            lastAward.upgradeChar = character;
            lastAward.upgradePoints = amount;
            if (!profile.characterUpgradePoints) profile.characterUpgradePoints.emplace();
            // The profile counts cars from 0 while car ids start at 1, so car 1 is stored under
            // key 0.
            const int key = character - 1;
            const int32_t* had = profile.characterUpgradePoints->Find(key);
            profile.characterUpgradePoints->Set(key, (had ? *had : 0) + amount);
        } else {
            lastAward.tickets += TicketsAward;
            // The replacement also uses up the day's ticket reward, so a later run today cannot
            // draw tickets again.
            profile.kothTickets = true;
        }
        // Claimed on both paths, whether points or tickets were given.
        profile.kothUpgradePoints = true;
    }
    if (lastAward.tickets > 0) ResourceManager::AddTickets(lastAward.tickets, "King of the hill");
    if (lastAward.coins > 0) ResourceManager::AddCoins(lastAward.coins, "King of the hill");
    // The day's score is replaced by a better run, or by any run when there is none yet.
    if (old < 0 || better) {
        profile.currentKothScore = score;
        if (!profile.kothHighScores) profile.kothHighScores.emplace();
        auto& best = *profile.kothHighScores;
        const int32_t* stored = best.Find(challenge->id);
        // The best-ever score is kept per challenge id and outlives the day, so a new daily best
        // may still fall short of it; the hook runs only for a new record.
        if (!stored || challenge->IsBetterThan(score, *stored)) {
            best.Set(challenge->id, score);
            if (GameHooks::kothBestScore) GameHooks::kothBestScore(_game, score, challenge->leaderboardIdAndroid);
        }
    }
    _game.SaveGame();
}

// Nothing is paid here, as EndRun has done that; the claimed marks in the profile and the last
// award stay as they are.
void KothChallengeManager::AwardsShown() {
    AwardCoins = AwardTickets = AwardUpgradePoints = false;
    _game.SaveGame();
}

// Counts are printed as they are. Times and lengths are split at the hundredths, so 123456 becomes
// "1,234.56" before its unit is added.
std::string KothChallengeManager::CurrentKothScoreToText() {
    const int score = _game.PlayerData().currentKothScore;
    const DailyKothChallenge* challenge = GetKothChallenge();
    if (!challenge || challenge->score == Score::Count) return std::to_string(score);
    // Hundredths, shown with two decimals.
    const std::string text = WithGroups(score / 100) + fmt::format(".{:02}", std::abs(score % 100));
    // Integer division loses the sign of values between -99 and -1: -45 / 100 is 0, so the minus
    // is put back to give "-0.45". For -145 WithGroups already writes it.
    const bool negative = score < 0 && score / 100 == 0;
    return LocalizationManager::WithUnit(challenge->ScoreIsTime() ? "seconds_short" : "metres_short",
                                         (negative ? "-" : "") + text);
}

}  // namespace kelto
