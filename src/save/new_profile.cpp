// The profile of a new player, and the default outfits that an upgrade of an older profile builds too.
#include <array>

#include "core/current_bundle_version.h"
#include "core/game_phase.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "save/car_catalogue_view.h"
#include "save/save_life_cycle.h"

namespace kelto {
namespace {

// Position is the car id minus 1, so ids start at 1: "motocross2" is id 1 and "zenko" is id 14.
// These names become part of the outfit keys and part names stored in the profile, so moving or
// renaming an entry would stop older saves from matching.
constexpr std::array<const char*, 14> CarNames = {
    "motocross2", "sportscar", "monster",      "offroad_sheriff", "formula",          "tank",     "quadknight",
    "hockeyguy",  "rhino",     "soccerplayer", "tiger",           "basketballplayer", "dragster", "zenko"};
// The position must equal the numeric value of the SkinGroups member, because BuildDefaultOutfits
// casts in both directions: from index to enum when it fills an outfit, and from enum to index
// when it names an upgraded part.
constexpr std::array<const char*, 3> SkinGroupNames = {"Helmet", "Car", "Effects"};
constexpr std::array<int, 9> StartingArenas = {51, 95, 113, 116, 121, 128, 129, 132, 135};

// The member name of a car id; an id without a member is written as its number.
std::string CarName(int id) {
    // Id 14 gives "zenko", while 0 and 15 fall outside the table and give "0" and "15". The range
    // test comes first, so the subtraction cannot index before the start.
    return id >= 1 && id <= static_cast<int>(CarNames.size()) ? CarNames[static_cast<std::size_t>(id - 1)]
                                                              : std::to_string(id);
}

// Builds a fresh dictionary with four kinds at 0. The profile calls it once for the ids and once
// for the statuses, so the two start with the same keys but change separately.
SerializableDictionary<std::string, int32_t> NotificationKinds() {
    SerializableDictionary<std::string, int32_t> kinds;
    for (const char* kind : {"Any", "Challenge", "Season", "DailyTrial"}) kinds.Add(kind, 0);
    return kinds;
}

// Half the car's maximum level reached, for a dictionary that has the car at all.
bool HalfwayUp(const std::optional<SerializableDictionary<int32_t, int32_t>>& levels, int index, int maxLevel) {
    // A missing dictionary and a car without an entry both end as a null pointer, which the next
    // line turns into false.
    const int32_t* level = levels ? levels->Find(index) : nullptr;
    // The division is done in float so that an odd maximum keeps its half: with a maximum of 5 the
    // bar is 2.5, so level 3 passes and level 2 does not. With a maximum of 4, level 2 is enough.
    return level && static_cast<float>(maxLevel) / 2 <= static_cast<float>(*level);
}

}  // namespace

// Gives each car of the catalogue two outfits, a "Default" one under the key ending in P1 and a
// "Red" one under P2, and unlocks the parts they use. With upgrading set, levels already reached
// in the profile also unlock and fit "Upgraded" parts, so the level dictionaries must be filled in
// before the call.
void SaveLifeCycle::BuildDefaultOutfits(bool upgrading) {
    PlayerDataObject& p = PlayerData;
    // Created only when absent, so an upgraded profile keeps the outfits and parts it already has.
    if (!p.CustomOutfits) p.CustomOutfits.emplace();
    if (!p.UnlockedParts) p.UnlockedParts.emplace();
    for (int id = 1; id <= static_cast<int>(CarNames.size()); ++id) {
        for (const char* group : SkinGroupNames) {
            // A part name is the skin set name plus the group, such as "DefaultrhinoSkinHelmet".
            // The outfits below store the set name without the group, "DefaultrhinoSkin", since
            // there the group is the dictionary key.
            p.UnlockedParts->Add("Default" + CarName(id) + "Skin" + group);
            p.UnlockedParts->Add("Red" + CarName(id) + "Skin" + group);
        }
    }
    int cars = _services.cars->CarCount();
    for (int i = 0; i < cars; ++i) {
        std::string car = CarName(i + 1);
        KeltoCustomOutfit first, second;
        for (KeltoCustomOutfit* outfit : {&first, &second}) {
            // The loop index is the id minus 1. The character and the name take i + 1, while the
            // level dictionaries and the catalogue limits are looked up with i itself.
            outfit->character = static_cast<CarID>(i + 1);
            outfit->SkinsetGroupToSkinsetID.emplace();
        }
        for (int g = 0; g < static_cast<int>(SkinGroupNames.size()); ++g) {
            first.SkinsetGroupToSkinsetID->Add(static_cast<SkinGroups>(g), "Default" + car + "Skin");
            second.SkinsetGroupToSkinsetID->Add(static_cast<SkinGroups>(g), "Red" + car + "Skin");
        }
        if (upgrading) {
            CarCatalogueView::MaxLevels max = _services.cars->MaxLevelsOf(i);
            // Ties one upgrade track to one skin group: handling to Effects, mass to Car and
            // acceleration to Helmet. The tracks are judged separately, so an outfit can mix
            // upgraded and default groups.
            const std::pair<bool, SkinGroups> upgraded[] = {
                {HalfwayUp(p.handlingLevels, i, max.handling), SkinGroups::Effects},
                {HalfwayUp(p.massLevels, i, max.density), SkinGroups::Car},
                {HalfwayUp(p.accelerationLevels, i, max.velocity), SkinGroups::Helmet},
            };
            for (const auto& [unlocked, group] : upgraded) {
                if (!unlocked) continue;
                std::string groupName = SkinGroupNames[static_cast<std::size_t>(group)];
                p.UnlockedParts->Add("Upgraded" + car + "Skin" + groupName);
                p.UnlockedParts->Add("UpgradedRed" + car + "Skin" + groupName);
                // Set replaces the default entry that was added for this group above; the other
                // groups keep theirs.
                first.SkinsetGroupToSkinsetID->Set(group, "Upgraded" + car + "Skin");
                second.SkinsetGroupToSkinsetID->Set(group, "UpgradedRed" + car + "Skin");
            }
        }
        if (upgrading) {
            // An older profile may already hold these keys, so the upgrade overwrites them. For a
            // new profile the dictionary starts empty, and a refused Add is logged as a fault
            // instead.
            p.CustomOutfits->Set(car + "P1", Box<KeltoCustomOutfit>(std::move(first)));
            p.CustomOutfits->Set(car + "P2", Box<KeltoCustomOutfit>(std::move(second)));
        } else if (!p.CustomOutfits->Add(car + "P1", Box<KeltoCustomOutfit>(std::move(first))) ||
                   !p.CustomOutfits->Add(car + "P2", Box<KeltoCustomOutfit>(std::move(second)))) {
            Log::Fault(fmt::format("A new profile has the outfit of {} twice", car));
        }
    }
}

// Replaces the whole profile in memory, fills in a new player's values and saves the result. The
// assignment comes first because the lines after it build on what the constructor made, such as
// openCarIds and statistics, which are used without a test.
void SaveLifeCycle::CreateEmptyPlayerData() {
    if (IsDebugBuild()) Log::Info("Create new empty player data object");
    PlayerData = PlayerDataObject();
    PlayerDataObject& p = PlayerData;
    // The balance is 0 after the reset, so a debug build starts with 10000 coins. Going through
    // SetCoins also counts the starting coins as income in CoinFlow.
    p.SetCoins(IsDebugBuild() ? p.coins() + 10000 : 200);
    p.openCarIds->Add(5);
    for (int arena : StartingArenas) p.openLevelIds->Add(arena);
    int cars = _services.cars->CarCount();
    // Keys run from 0 to the car count minus 1, which is the car id minus 1, unlike the ids put in
    // openCarIds.
    for (int key = 0; key < cars; ++key) p.characterUpgradePoints->Set(key, IsDebugBuild() ? 100 : 0);
    p.saveVersion = std::string(CurrentBundleVersion::version);

    p.gamePhase = GamePhase::NewProfile;
    p.FirstMatch = true;
    p.statistics->footballGamesStarted = 0;
    p.fbLikeRewardReclaimed = false;
    p.askLogin = true;
    p.AIDifficulty = 0;
    p.AIDifficultyChallenges = 0;
    p.shownNewMissionAnimation = false;
    p.waitingForNewLevel = true;
    p.skipWithAd = 3;
    p.previousDailyChallengesWithId.emplace();
    p.firstTimeHockey = true;
    p.currentLeagueStars = 0;
    p.seasonStartDate = DateTime::MinValue();
    p.finishedSeasonStars.emplace();
    p.lastSeenStars = 0;
    p.showLeagueOnBoarding = true;
    p.unclaimedReward = -1;
    p.tickets = 0;
    p.shownYoutubeVideos.emplace();
    p.showStarOnboarding = false;
    p.showSuperstarOnboarding = false;
    p.challengesPlayedThisSeason = 0;
    p.challengesWonThisSeason = 0;

    p.shownPopupMessages = std::vector<String>{"bowl"};
    // Belongs to the life cycle object and not to the profile, so resetting PlayerData above does
    // not touch it.
    GiveNewSportMission = true;
    p.LadderOnboardingShown = false;
    p.statistics->highestStarAmount = 0;
    p.shownEveryplayVideos.emplace();

    p.starterPackStartDate = DateTime::LongPast();
    p.newTicketsSent.emplace();
    p.giftsGotten.emplace();
    p.newLastTicketGot.emplace();
    p.hasLoggedInToFacebook = false;
    p.hasLoggedOutOfFacebook = false;
    p.hasWatchedReplay = false;
    p.useSmallStarterPack = -1;
    p.starterPackBought = false;
    p.currentLanguage = -1;
    p.ClickedOnUpgradePreview = false;
    p.showThemeTutorial = true;
    p.useAlternativeControlsFor1P = false;
    p.purchaseReceipts.emplace();
    p.pushNotificationPermissionAsked = false;
    p.basketballPackBought = false;
    p.basketballPackStartDate = DateTime::LongPast();
    p.pushNotificationTurnedDown = DateTime::LongPast();
    p.TicketsSent = 0;

    p.currentKothTime = DateTime::MinValue();
    p.currentKoth = -1;
    p.currentKothScore = -1;
    p.kothHighScores.emplace();
    p.kothTickets = false;
    p.kothCoins = false;
    p.kothUpgradePoints = false;

    p.notificationIDs = NotificationKinds();
    p.notificationStatus = NotificationKinds();

    p.characterPack1Bought = false;
    p.characterPack1StartDate = DateTime::LongPast();
    p.lastFreePrizeGiven = DateTime::LongPast();
    p.firstTimeInStore = true;
    p.characterZenkoBought = false;

    p.LastSelectedNode.emplace();
    p.NodeStates.emplace();
    p.MissionStates.emplace();
    p.RewardStates.emplace();
    p.lastTicketGiven = DateTime::LongPast();
    p.UnclaimedTickets = 0;
    p.CurrentBobbleheadIndex = -1;

    p.FirstTimeFlowTimes.reset();  // the main menu fills it later
    p.FirstTimeFlowStarted = DateTime::MinValue();
    p.FirstTimeFlowDone = false;
    p.CarouselTarget = "Football";
    p.MaxTicketsBought20 = false;
    p.PurchasedProducts.emplace();
    p.MaxTickets = 10;

    p.ShownBobbleheadMessages.emplace();
    p.ShownBobbleheadMessages->Add(1, 1);

    p.seenCars = std::vector<int32_t>{5};
    p.TimedBundleSeen.emplace();
    p.CustomOutfits.emplace();
    p.UnlockedParts.emplace();
    // Both collections were emptied just above, so the Add calls inside start without older
    // outfits under the same keys.
    BuildDefaultOutfits(false);

    p.pendingCoins = 0;
    p.superSoccerStreak = 0;
    p.starterPackSpecialOfferShown = false;
    p.firstWinOfTheDayClaimed = DateTime::MinValue();
    p.pendingNotices.emplace();
    p.seasonPrizePoints.emplace();
    p.prizesGiven.emplace();
    p.tiersOpened.emplace();
    p.freeSpins = 0;
    p.energy = 0;
    p.maxEnergy = 100;
    p.lastEnergyGiven = DateTime::MinValue();

    p.tournamentRound = 1;
    p.pendingTournamentMatchResult = 0;
    p.tournamentMatchData.emplace();
    p.tournamentPlayerData.emplace();

    // Emplace returns the record it made, and the reference is used again below for
    // BoostersGained.
    KeltoStatistics& kelto = p.KeltoStatistics.Emplace();
    kelto.StartTournaments();

    p.AIDifficultyTournament = 2000;
    p.BoosterTimes.emplace();
    kelto.BoostersGained.emplace();
    p.ActiveBoosters.emplace();
    p.LastChanceUsed = 0;
    p.sessionNumber = 0;  // start-up then counts this session

    p.CompletedTutorials.emplace();
    p.FlagVariables.emplace();
    p.StringVariables.emplace();
    p.IntVariables.emplace();
    // Comes last so that the first file written already holds the complete set of starting values.
    SaveGame();
}

}  // namespace kelto
