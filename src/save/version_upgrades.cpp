// Brings a profile written by an older version of the game up to date, one release's step after another.
#include <algorithm>

#include "core/current_bundle_version.h"
#include "core/game_phase.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "save/car_catalogue_view.h"
#include "save/save_life_cycle.h"
#include "save/save_versions.h"

namespace kelto {
namespace {

// Returns a fresh dictionary each time, so the two profile fields filled from it do not share
// their counts.
SerializableDictionary<std::string, int32_t> NotificationKinds() {
    SerializableDictionary<std::string, int32_t> kinds;
    for (const char* kind : {"Any", "Challenge", "Season", "DailyTrial"}) kinds.Add(kind, 0);
    return kinds;
}

// Creates the collection when the profile has none, so a step can open an arena without testing
// for it.
void AddArena(PlayerDataObject& p, int arena) {
    if (!p.openLevelIds) p.openLevelIds.emplace();
    p.openLevelIds->Add(arena);
}

Statistics& StatisticsOf(PlayerDataObject& p) {
    if (!p.statistics) p.statistics = Statistics();
    return *p.statistics;
}

// Keeps a record that is already there and creates one only when it is missing.
KeltoStatistics& KeltoStatisticsOf(PlayerDataObject& p) {
    if (!p.KeltoStatistics) p.KeltoStatistics.Emplace();
    return *p.KeltoStatistics;
}

void LogOlderThan(const char* version) {
    Log::Info(fmt::format("Found save file older than: {}", version));
}

}  // namespace

// Reads the profile's version anew on each call, so a step that changes `saveVersion` affects the
// tests after it. A version that does not parse counts as older.
bool SaveLifeCycle::SaveFileVersionIsOlderThan(const char* testVersion) const {
    const String& version = PlayerData.saveVersion;
    return !version || SaveVersions::CompareVersion(*version, testVersion).value_or(-1) < 0;
}

// Fills only what is missing and keeps stored contents. It runs after the upgrade steps, and
// `IntVariables`, which no step creates, gets its first value here.
void SaveLifeCycle::CheckNulls() {
    PlayerDataObject& p = PlayerData;
    if (!p.CompletedTutorials) p.CompletedTutorials.emplace();
    if (!p.FlagVariables) p.FlagVariables.emplace();
    if (!p.StringVariables) p.StringVariables.emplace();
    if (!p.IntVariables) p.IntVariables.emplace();
}

void SaveLifeCycle::ApplySaveDataVersionFixes() {
    PlayerDataObject& p = PlayerData;
    Log::Info(fmt::format("Found save file: {}", p.saveVersion.value_or("")));
    // Older profiles may lack what the steps below count on.
    if (!p.characterUpgradePoints) p.characterUpgradePoints.emplace();
    // Runs on every load, not just after an update, so each car index has an entry even when the
    // catalogue has grown. Stored points stay: with five cars and keys 0 to 2 saved, only 3 and 4
    // are added, at 0.
    int cars = _services.cars->CarCount();
    for (int key = 0; key < cars; ++key) {
        if (!p.characterUpgradePoints->ContainsKey(key)) p.characterUpgradePoints->Add(key, 0);
    }
    // The call in the condition creates missing statistics, which is what makes the direct access
    // after it valid. A negative count is raised to 0.
    if (StatisticsOf(p).footballGamesStarted < 1) p.statistics->footballGamesStarted = 0;
    RunUpgradeSteps();
    // Compares the text exactly, so any difference posts the notice, even "2.4" against "2.4.0".
    // It has to come after the steps, because the 2.11.0 step empties the list, and before the new
    // version is stored below.
    if (p.saveVersion != String(std::string(CurrentBundleVersion::version))) {
        if (!p.pendingNotices) p.pendingNotices.emplace();
        p.pendingNotices->push_back(String("new_season_started"));
    }
    CheckNulls();
    // Stored only after the steps: they choose themselves by the old version, and stamping the
    // current one earlier would make them test against that instead.
    p.saveVersion = std::string(CurrentBundleVersion::version);
    SaveGame();
    if (IsDebugBuild()) Log::Info(fmt::format("Saving player version: {}", *p.saveVersion));
}

// The tests are independent, not alternatives, so a profile passes through every step above its
// version, from oldest to newest: one from 2.10.0 starts at the 2.11.0 step. The order matters
// because later steps overwrite fields that earlier ones set, such as `currentLanguage` and
// `gamePhase`. A new step belongs at the end.
void SaveLifeCycle::RunUpgradeSteps() {
    PlayerDataObject& p = PlayerData;
    auto older = [&](const char* version) { return SaveFileVersionIsOlderThan(version); };

    if (older("1.1.1")) {
        LogOlderThan("1.1.1");
        int r = _services.randomRange(1, 99);
        // Of the 99 possible values, 1 to 90 give network 1, the five from 91 to 95 give 3, and
        // the four from 96 to 99 give 2.
        p.adNetworkId = r > 95 ? 2 : r < 91 ? 1 : 3;
        // Gives a profile without a version one that can be compared. It is lower than all the
        // later thresholds, so the remaining steps still run.
        p.saveVersion = "1.1.1";
    }
    if (older("1.3.0")) {
        LogOlderThan("1.3.0");
        p.skipWithAd = 3;
        // Calling emplace() without a test discards what was stored and leaves an empty
        // collection, unlike the guarded calls in CheckNulls().
        p.previousDailyChallengesWithId.emplace();
        p.saveVersion = "1.3.0";
    }
    if (older("1.4.0")) {
        LogOlderThan("1.4.0");
        p.gamePhase = GamePhase::FirstMissionWon;
    }
    if (older("1.5.0")) {
        LogOlderThan("1.5.0");
        p.currentLeagueStars = 0;
        p.seasonStartDate = DateTime::MinValue();
        p.finishedSeasonStars.emplace();
        p.lastSeenStars = 0;
        p.showLeagueOnBoarding = true;
        p.unclaimedReward = -1;
        p.shownYoutubeVideos.emplace();
        p.tickets = 0;
        p.waitingForNewLevel = true;
        p.AIDifficultyChallenges = 0;
        p.firstTimeHockey = true;
        AddArena(p, 113);
    }
    if (older("1.6.0")) {
        LogOlderThan("1.6.0");
        p.showStarOnboarding = false;
        p.showSuperstarOnboarding = false;
        AddArena(p, 116);
        p.challengesPlayedThisSeason = 0;
        p.challengesWonThisSeason = 0;
        // A member of the life cycle and not of the profile, so it is not written to the save file
        // and holds for this run only.
        GiveNewSportMission = true;
        p.shownPopupMessages.emplace();
    }
    if (older("1.6.3")) {
        LogOlderThan("1.6.3");
        p.shownPopupMessages.emplace();
    }
    if (older("1.7.0")) {
        LogOlderThan("1.7.0");
        p.LadderOnboardingShown = false;
        // Season stars of 12, 30 and 7 give 30; no seasons give 0. A profile older than 1.5.0
        // always ends at 0, because that step has just emptied the list.
        int highest = 0;
        if (p.finishedSeasonStars) {
            for (const auto& [season, stars] : *p.finishedSeasonStars) highest = std::max(highest, stars);
        }
        StatisticsOf(p).highestStarAmount = highest;
    }
    if (older("1.8.2")) {
        LogOlderThan("1.8.2");
        p.shownEveryplayVideos.emplace();
        p.currentLanguage = 4;
        p.starterPackStartDate = DateTime::LongPast();
    }
    if (older("1.9.0")) {
        LogOlderThan("1.9.0");
        p.newTicketsSent.emplace();
        p.giftsGotten.emplace();
        p.newLastTicketGot.emplace();
        p.hasLoggedInToFacebook = false;
        p.hasLoggedOutOfFacebook = false;
        p.hasWatchedReplay = false;
        p.useSmallStarterPack = -1;
        p.starterPackBought = false;
        p.starterPackStartDate = DateTime::LongPast();
        AddArena(p, 121);
        // Replaces the 4 that the 1.8.2 step sets, so a profile coming through both steps ends at
        // -1.
        p.currentLanguage = -1;
    }
    if (older("1.10.0")) {
        LogOlderThan("1.10.0");
        p.ClickedOnUpgradePreview = false;
    }
    if (older("1.11.0")) {
        LogOlderThan("1.11.0");
        p.showThemeTutorial = true;
        p.useAlternativeControlsFor1P = false;
        AddArena(p, 128);
    }
    if (older("1.11.1")) {
        LogOlderThan("1.11.1");
        p.purchaseReceipts.emplace();
    }
    if (older("1.12.0")) {
        LogOlderThan("1.12.0");
        p.pushNotificationPermissionAsked = false;
        p.basketballPackBought = false;
        p.basketballPackStartDate = DateTime::LongPast();
        p.pushNotificationTurnedDown = DateTime::LongPast();
    }
    if (older("1.12.1")) {
        LogOlderThan("1.12.1");
        p.TicketsSent = 0;
        AddArena(p, 129);
    }
    if (older("1.13.0")) {
        LogOlderThan("1.13.0");
        p.currentKothTime = DateTime::MinValue();
        p.currentKoth = -1;
        p.currentKothScore = -1;
        p.kothHighScores.emplace();
        p.kothTickets = false;
        p.kothCoins = false;
        p.kothUpgradePoints = false;
        p.gamePhase = GamePhase::StoreVisited;
    }
    if (older("1.14.0")) {
        LogOlderThan("1.14.0");
        AddArena(p, 132);
    }
    if (older("1.15.0")) {
        LogOlderThan("1.15.0");
        AddArena(p, 135);
        p.AIDifficulty = 10;
    }
    if (older("1.16.0")) {
        LogOlderThan("1.16.0");
        p.notificationIDs = NotificationKinds();
        p.notificationStatus = NotificationKinds();
    }
    if (older("1.17.0")) {
        LogOlderThan("1.17.0");
        p.characterPack1Bought = false;
        p.characterPack1StartDate = DateTime::LongPast();
    }
    if (older("1.18.0")) {
        LogOlderThan("1.18.0");
        p.lastFreePrizeGiven = DateTime::LongPast();
        p.firstTimeInStore = true;
    }
    if (older("1.19.0")) {
        LogOlderThan("1.19.0");
        p.characterZenkoBought = false;
    }
    if (older("2.0.0")) {
        LogOlderThan("2.0.0");
        p.LastSelectedNode.emplace();
        p.NodeStates.emplace();
        p.MissionStates.emplace();
        p.RewardStates.emplace();
        p.lastTicketGiven = DateTime::LongPast();
        p.UnclaimedTickets = 0;
        p.CurrentBobbleheadIndex = -1;
        p.ShownBobbleheadMessages.emplace();
        // reset() leaves the field none, whereas emplace() would leave it empty; the saved form
        // keeps the two apart.
        p.FirstTimeFlowTimes.reset();
        p.FirstTimeFlowStarted = DateTime::MinValue();
        // Overwrites the phase that the 1.4.0 and 1.13.0 steps set, and the 2.0.1 step below then
        // reads this value.
        p.gamePhase = GamePhase::NewProfile;
    }
    if (older("2.0.1")) {
        LogOlderThan("2.0.1");
        // Can only turn the flag on; one that is already true stays true whatever the phase. A
        // profile from before 2.0.0 is judged by the phase the previous step gave it, not by the
        // one it was saved with.
        if (p.gamePhase > GamePhase::CasinoSpin) p.FirstTimeFlowDone = true;
        p.FirstTimeFlowTimes.reset();
        p.FirstTimeFlowStarted = DateTime::MinValue();
        p.CarouselTarget = "Football";
        p.MaxTicketsBought20 = false;
        if (p.FirstTimeFlowDone) {
            p.gamePhase = GamePhase::FlowDone;
            // Replaces the minimum date set a few lines above, which remains only for players
            // whose flow is not done.
            p.FirstTimeFlowStarted = DateTime::LongPast();
        } else {
            // Emptied first, so the entry added next is the only one.
            p.ShownBobbleheadMessages.emplace();
            p.ShownBobbleheadMessages->Add(1, 1);
        }
    }
    // The phase may go down here: a player still in the first-time flow restarts it at 18.
    if (older("2.0.3") && p.gamePhase <= GamePhase::LastMessage) p.gamePhase = GamePhase::VersusOffered;
    if (older("2.1.0")) {
        p.PurchasedProducts.emplace();
        p.MaxTickets = 10;
    }
    if (older("2.2.0")) {
        p.notificationIDs = NotificationKinds();
        p.notificationStatus = NotificationKinds();
    }
    if (older("2.3.0")) {
        // Replaces the whole list, so 5 is the only car left in it.
        p.seenCars = std::vector<int32_t>{5};
        p.TimedBundleSeen.emplace();
    }
    if (older("2.4.0")) BuildDefaultOutfits(true);
    if (older("2.5.0")) {
        p.pendingCoins = 0;
        p.superSoccerStreak = 0;
    }
    if (older("2.9.0")) {
        p.starterPackSpecialOfferShown = false;
        p.firstWinOfTheDayClaimed = DateTime::MinValue();
    }
    // Drops older notices. The one for this update survives because ApplySaveDataVersionFixes()
    // adds it after the steps have finished.
    if (older("2.11.0")) p.pendingNotices.emplace();
    if (older("2.12.0")) {
        p.tournamentMatchData.emplace();
        p.tournamentPlayerData.emplace();
        p.tournamentRound = 1;
        p.pendingTournamentMatchResult = 0;
        p.seasonPrizePoints.emplace();
        p.prizesGiven.emplace();
        p.tiersOpened.emplace();
        p.freeSpins = 0;
        p.energy = 0;
        p.maxEnergy = 100;
        p.lastEnergyGiven = DateTime::MinValue();
        // Emplaced without a test, unlike in KeltoStatisticsOf(), so that tournaments start on a
        // new record.
        KeltoStatistics& kelto = p.KeltoStatistics.Emplace();
        kelto.StartTournaments();
        p.AIDifficultyTournament = 2000;
    }
    if (older("2.13.0")) {
        p.BoosterTimes.emplace();
        // Goes through KeltoStatisticsOf() so that the record started by the 2.12.0 step is kept,
        // while a 2.12.0 profile that lacks one still gets it.
        KeltoStatisticsOf(p).BoostersGained.emplace();
        p.ActiveBoosters.emplace();
        p.LastChanceUsed = 0;
    }
    // LoadGame() raises the count after the upgrade, so the session in progress becomes number 1.
    if (older("2.16.0")) p.sessionNumber = 0;
    if (older("2.17.0")) {
        p.CompletedTutorials.emplace();
        p.FlagVariables.emplace();
        p.StringVariables.emplace();
    }
}

}  // namespace kelto
