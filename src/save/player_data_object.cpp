/*
 * Implements the profile's three working parts: building its initial collections, changing the
 * coin balance and listing its fields for the save format. SetCoins is where the profile meets
 * shared state, since it adds the size of each change to the process-wide CoinFlow totals.
 * Describe works on the type and not on an object: it pairs saved names with pointers to members,
 * and code that reads or writes through those pointers does not pass through SetCoins. A new saved
 * field therefore needs both a declaration in the header and an entry in Describe.
 */
#include "save/player_data_object.h"

#include "save/format/codecs.h"

namespace kelto {

// Returns the one set of totals that all profile objects share. Replacing the profile, as the
// new-profile steps do, leaves the totals as they are, so coins counted for the earlier profile
// remain until something resets them.
CoinFlow& CoinFlow::Current() {
    // A function-local static is created on the first call and lives until the program ends, so
    // callers may use it without any set-up order and may keep the reference.
    static CoinFlow flow;
    return flow;
}

// std::in_place makes an empty collection that exists, where a plain optional would hold none.
// Code that runs on a new profile relies on this and uses openCarIds, openLevelIds,
// characterUpgradePoints and statistics without a test. Collections not listed here, such as
// CustomOutfits and newTicketsSent, start as none and must be emplaced before they are used. The
// entries follow the declaration order in the header, which is the order C++ runs them in whatever
// the order written here.
PlayerDataObject::PlayerDataObject()
    : openCarIds(std::in_place),
      openLevelIds(std::in_place),
      statistics(Statistics()),
      massLevels(std::in_place),
      accelerationLevels(std::in_place),
      handlingLevels(std::in_place),
      characterUpgradePoints(std::in_place),
      settings(Settings()),
      previousDailyChallenges(std::in_place),
      previousDailyChallengesWithId(std::in_place),
      completedDailyChallenges(std::in_place),
      seenGuideItems(std::in_place),
      completedDailyMissions(std::in_place),
      seenPromotionItems(std::in_place),
      shownYoutubeVideos(std::in_place),
      finishedSeasonStars(std::in_place),
      shownEveryplayVideos(std::in_place) {}

// Takes the new balance, not a change to it, and records the difference as spending or income.
// From 200, SetCoins(150) adds 50 to spending, and SetCoins(230) after that adds 80 to income. The
// two totals are kept apart and not netted, so they end at 50 and 80 while the balance has risen
// by 30.
void PlayerDataObject::SetCoins(int value) {
    CoinFlow& flow = CoinFlow::Current();
    // A drop below zero is counted in full: going from 10 to -5 adds 15 to spending, and going
    // back to 10 adds 15 to income.
    if (value < _moneyValue) {
        flow.analyticsSpending += _moneyValue - value;
    } else {
        // Setting the same value again also lands here and adds 0, so repeating a call does not
        // distort the totals.
        flow.analyticsIncome += value - _moneyValue;
    }
    // Stored last, because both differences above are taken against the old balance.
    _moneyValue = value;
}

// Lists the saved fields in the order the header declares them, which is part of the save format.
// Moving, renaming or dropping an entry changes what is written and what can be matched in
// existing files. The compiler checks the member pointer but not the text: a misspelt name still
// builds and only shows in the saved data. A member that is declared without an entry here is not
// described to the format, so its value would not survive saving and loading.
void PlayerDataObject::Describe(RecordType<PlayerDataObject>& type) {
    // The name in quotes is what belongs to the format, and the pointer says where the value
    // lives. A C++ member could be renamed without harm to old saves as long as its text stays the
    // same. Field returns an object that takes the next call, which lets the whole list be one
    // statement. Because _moneyValue is bound directly, a balance set through this entry is not
    // counted as income in CoinFlow, whereas the starting coins of a new profile are.
    type.Field("_moneyValue", &PlayerDataObject::_moneyValue)
        .Field("openCarIds", &PlayerDataObject::openCarIds)
        .Field("openLevelIds", &PlayerDataObject::openLevelIds)
        .Field("statistics", &PlayerDataObject::statistics)
        .Field("fbLikeRewardReclaimed", &PlayerDataObject::fbLikeRewardReclaimed)
        .Field("playerIdString", &PlayerDataObject::playerIdString)
        .Field("massLevels", &PlayerDataObject::massLevels)
        .Field("accelerationLevels", &PlayerDataObject::accelerationLevels)
        .Field("handlingLevels", &PlayerDataObject::handlingLevels)
        .Field("characterUpgradePoints", &PlayerDataObject::characterUpgradePoints)
        .Field("lastVungleShowDate", &PlayerDataObject::lastVungleShowDate)
        .Field("networkDateTimeReference", &PlayerDataObject::networkDateTimeReference)
        .Field("processorTimeReference", &PlayerDataObject::processorTimeReference)
        .Field("gameDifficulty", &PlayerDataObject::gameDifficulty)
        .Field("playerProfile", &PlayerDataObject::playerProfile)
        .Field("settings", &PlayerDataObject::settings)
        .Field("gamePhase", &PlayerDataObject::gamePhase)
        .Field("saveVersion", &PlayerDataObject::saveVersion)
        .Field("askLogin", &PlayerDataObject::askLogin)
        .Field("dailyChallenge", &PlayerDataObject::dailyChallenge)
        .Field("dailyKeltoChallenge", &PlayerDataObject::dailyKeltoChallenge)
        .Field("newKeltoChallengeTime", &PlayerDataObject::newKeltoChallengeTime)
        .Field("waitingForNewLevel", &PlayerDataObject::waitingForNewLevel)
        .Field("twovstwocounter", &PlayerDataObject::twovstwocounter)
        .Field("shownNewMissionAnimation", &PlayerDataObject::shownNewMissionAnimation)
        .Field("firstUpgradePointWon", &PlayerDataObject::firstUpgradePointWon)
        .Field("firstCarWon", &PlayerDataObject::firstCarWon)
        .Field("firstLevelWon", &PlayerDataObject::firstLevelWon)
        .Field("previousDailyChallenges", &PlayerDataObject::previousDailyChallenges)
        .Field("previousDailyChallengesWithId", &PlayerDataObject::previousDailyChallengesWithId)
        .Field("completedDailyChallenges", &PlayerDataObject::completedDailyChallenges)
        .Field("seenGuideItems", &PlayerDataObject::seenGuideItems)
        .Field("completedDailyMissions", &PlayerDataObject::completedDailyMissions)
        .Field("seenPromotionItems", &PlayerDataObject::seenPromotionItems)
        .Field("seenPromotionItemsCount", &PlayerDataObject::seenPromotionItemsCount)
        .Field("countryCode", &PlayerDataObject::countryCode)
        .Field("playfabID", &PlayerDataObject::playfabID)
        .Field("skipWithAd", &PlayerDataObject::skipWithAd)
        .Field("resetAdSkip", &PlayerDataObject::resetAdSkip)
        .Field("FirstMatch", &PlayerDataObject::FirstMatch)
        .Field("adNetworkId", &PlayerDataObject::adNetworkId)
        .Field("AIDifficulty", &PlayerDataObject::AIDifficulty)
        .Field("firstTimeHockey", &PlayerDataObject::firstTimeHockey)
        .Field("currentLeagueStars", &PlayerDataObject::currentLeagueStars)
        .Field("seasonStartDate", &PlayerDataObject::seasonStartDate)
        .Field("lastSeenStars", &PlayerDataObject::lastSeenStars)
        .Field("showLeagueOnBoarding", &PlayerDataObject::showLeagueOnBoarding)
        .Field("unclaimedReward", &PlayerDataObject::unclaimedReward)
        .Field("shownYoutubeVideos", &PlayerDataObject::shownYoutubeVideos)
        .Field("tickets", &PlayerDataObject::tickets)
        .Field("finishedSeasonStars", &PlayerDataObject::finishedSeasonStars)
        .Field("AIDifficultyChallenges", &PlayerDataObject::AIDifficultyChallenges)
        .Field("showStarOnboarding", &PlayerDataObject::showStarOnboarding)
        .Field("showSuperstarOnboarding", &PlayerDataObject::showSuperstarOnboarding)
        .Field("challengesPlayedThisSeason", &PlayerDataObject::challengesPlayedThisSeason)
        .Field("challengesWonThisSeason", &PlayerDataObject::challengesWonThisSeason)
        .Field("shownPopupMessages", &PlayerDataObject::shownPopupMessages)
        .Field("redRivals", &PlayerDataObject::redRivals)
        .Field("LadderOnboardingShown", &PlayerDataObject::LadderOnboardingShown)
        .Field("shownEveryplayVideos", &PlayerDataObject::shownEveryplayVideos)
        .Field("currentLanguage", &PlayerDataObject::currentLanguage)
        .Field("starterPackStartDate", &PlayerDataObject::starterPackStartDate)
        .Field("newTicketsSent", &PlayerDataObject::newTicketsSent)
        .Field("giftsGotten", &PlayerDataObject::giftsGotten)
        .Field("newLastTicketGot", &PlayerDataObject::newLastTicketGot)
        .Field("hasLoggedInToFacebook", &PlayerDataObject::hasLoggedInToFacebook)
        .Field("hasLoggedOutOfFacebook", &PlayerDataObject::hasLoggedOutOfFacebook)
        .Field("hasWatchedReplay", &PlayerDataObject::hasWatchedReplay)
        .Field("useSmallStarterPack", &PlayerDataObject::useSmallStarterPack)
        .Field("starterPackBought", &PlayerDataObject::starterPackBought)
        .Field("ClickedOnUpgradePreview", &PlayerDataObject::ClickedOnUpgradePreview)
        .Field("showThemeTutorial", &PlayerDataObject::showThemeTutorial)
        .Field("useAlternativeControlsFor1P", &PlayerDataObject::useAlternativeControlsFor1P)
        .Field("purchaseReceipts", &PlayerDataObject::purchaseReceipts)
        .Field("pushNotificationPermissionAsked", &PlayerDataObject::pushNotificationPermissionAsked)
        .Field("basketballPackBought", &PlayerDataObject::basketballPackBought)
        .Field("basketballPackStartDate", &PlayerDataObject::basketballPackStartDate)
        .Field("pushNotificationTurnedDown", &PlayerDataObject::pushNotificationTurnedDown)
        .Field("TicketsSent", &PlayerDataObject::TicketsSent)
        .Field("currentKoth", &PlayerDataObject::currentKoth)
        .Field("currentKothScore", &PlayerDataObject::currentKothScore)
        .Field("kothHighScores", &PlayerDataObject::kothHighScores)
        .Field("currentKothTime", &PlayerDataObject::currentKothTime)
        .Field("kothTickets", &PlayerDataObject::kothTickets)
        .Field("kothCoins", &PlayerDataObject::kothCoins)
        .Field("kothUpgradePoints", &PlayerDataObject::kothUpgradePoints)
        .Field("notificationIDs", &PlayerDataObject::notificationIDs)
        .Field("notificationStatus", &PlayerDataObject::notificationStatus)
        .Field("characterPack1Bought", &PlayerDataObject::characterPack1Bought)
        .Field("characterPack1StartDate", &PlayerDataObject::characterPack1StartDate)
        .Field("lastFreePrizeGiven", &PlayerDataObject::lastFreePrizeGiven)
        .Field("firstTimeInStore", &PlayerDataObject::firstTimeInStore)
        .Field("characterZenkoBought", &PlayerDataObject::characterZenkoBought)
        .Field("LastSelectedNode", &PlayerDataObject::LastSelectedNode)
        .Field("NodeStates", &PlayerDataObject::NodeStates)
        .Field("MissionStates", &PlayerDataObject::MissionStates)
        .Field("RewardStates", &PlayerDataObject::RewardStates)
        .Field("lastTicketGiven", &PlayerDataObject::lastTicketGiven)
        .Field("UnclaimedTickets", &PlayerDataObject::UnclaimedTickets)
        .Field("CurrentBobbleheadIndex", &PlayerDataObject::CurrentBobbleheadIndex)
        .Field("ShownBobbleheadMessages", &PlayerDataObject::ShownBobbleheadMessages)
        .Field("FirstTimeFlowStarted", &PlayerDataObject::FirstTimeFlowStarted)
        .Field("FirstTimeFlowTimes", &PlayerDataObject::FirstTimeFlowTimes)
        .Field("FirstTimeFlowDone", &PlayerDataObject::FirstTimeFlowDone)
        .Field("CarouselTarget", &PlayerDataObject::CarouselTarget)
        .Field("MaxTicketsBought20", &PlayerDataObject::MaxTicketsBought20)
        .Field("PurchasedProducts", &PlayerDataObject::PurchasedProducts)
        .Field("MaxTickets", &PlayerDataObject::MaxTickets)
        .Field("seenCars", &PlayerDataObject::seenCars)
        .Field("TimedBundleSeen", &PlayerDataObject::TimedBundleSeen)
        .Field("CustomOutfits", &PlayerDataObject::CustomOutfits)
        .Field("UnlockedParts", &PlayerDataObject::UnlockedParts)
        .Field("pendingCoins", &PlayerDataObject::pendingCoins)
        .Field("superSoccerStreak", &PlayerDataObject::superSoccerStreak)
        .Field("starterPackSpecialOfferShown", &PlayerDataObject::starterPackSpecialOfferShown)
        .Field("firstWinOfTheDayClaimed", &PlayerDataObject::firstWinOfTheDayClaimed)
        .Field("pendingNotices", &PlayerDataObject::pendingNotices)
        .Field("seasonPrizePoints", &PlayerDataObject::seasonPrizePoints)
        .Field("tiersOpened", &PlayerDataObject::tiersOpened)
        .Field("prizesGiven", &PlayerDataObject::prizesGiven)
        .Field("freeSpins", &PlayerDataObject::freeSpins)
        .Field("tournamentMatchData", &PlayerDataObject::tournamentMatchData)
        .Field("tournamentPlayerData", &PlayerDataObject::tournamentPlayerData)
        .Field("tournamentRound", &PlayerDataObject::tournamentRound)
        .Field("pendingTournamentMatchResult", &PlayerDataObject::pendingTournamentMatchResult)
        .Field("energy", &PlayerDataObject::energy)
        .Field("maxEnergy", &PlayerDataObject::maxEnergy)
        .Field("lastEnergyGiven", &PlayerDataObject::lastEnergyGiven)
        .Field("AIDifficultyTournament", &PlayerDataObject::AIDifficultyTournament)
        .Field("KeltoStatistics", &PlayerDataObject::KeltoStatistics)
        .Field("BoosterTimes", &PlayerDataObject::BoosterTimes)
        .Field("ActiveBoosters", &PlayerDataObject::ActiveBoosters)
        .Field("LastChanceUsed", &PlayerDataObject::LastChanceUsed)
        .Field("CompletedTutorials", &PlayerDataObject::CompletedTutorials)
        .Field("sessionNumber", &PlayerDataObject::sessionNumber)
        .Field("FlagVariables", &PlayerDataObject::FlagVariables)
        .Field("StringVariables", &PlayerDataObject::StringVariables)
        .Field("IntVariables", &PlayerDataObject::IntVariables);
}

}  // namespace kelto
