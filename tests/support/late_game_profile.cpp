/*
 * Fills one profile field by field and returns it by value, so a caller can change its own without
 * touching another's. Small helpers make the repeated shapes: dates off midnight, and dictionaries
 * and string sets that are present even when empty. The bulk data (car levels, tree nodes,
 * outfits, a tournament) comes from loops over ids, so its size and values follow from the
 * counters. The rest are literals, apart from DateTime::LongPast, which keeps the expected values
 * easy to work out by hand.
 */
#include "support/late_game_profile.h"
#include "core/game_phase.h"

#include <string>

namespace kelto::testing {
namespace {

// The extra ticks make a loss of precision visible: a format that rounds to whole days would give
// back a different value. The kind is set last, so it replaces whatever FromDate chose.
DateTime Day(int year, int month, int day, DateTime::Kind kind = DateTime::Kind::Utc) {
    DateTime date = DateTime::FromDate(year, month, day);
    date.ticks += 12'345'678;  // and a little over midnight, down to the tick
    date.kind = kind;
    return date;
}

// The result always holds a dictionary, so an empty list gives a present but empty one, not an
// unset optional. Callers name K and V because nested braces give the compiler nothing to deduce
// them from.
template <class K, class V>
std::optional<SerializableDictionary<K, V>> Dictionary(std::initializer_list<std::pair<K, V>> entries) {
    SerializableDictionary<K, V> dictionary;
    for (const auto& [key, value] : entries) dictionary.Add(key, value);
    return dictionary;
}

std::optional<SerializableSet<std::string>> Strings(std::initializer_list<const char*> elements) {
    SerializableSet<std::string> set;
    for (const char* element : elements) set.Add(element);
    return set;
}

}  // namespace

// Members reached with -> or * before any assignment or emplace, such as openCarIds, statistics,
// massLevels and settings, must already hold a value in a newly built PlayerDataObject. The others
// are assigned or emplaced here first.
PlayerDataObject LateGameProfile() {
    PlayerDataObject p;
    p._moneyValue = 48'213;
    // The ids are out of ascending order, so a container that sorts and one that keeps insertion
    // order would list them differently.
    for (int id : {5, 1, 3, 9, 14, 12, 7}) p.openCarIds->Add(id);
    for (int id : {51, 95, 113, 116, 121, 128, 129, 132, 135, 52}) p.openLevelIds->Add(id);
    // A reference, so these writes land in the profile directly and need no copying back, unlike
    // the kelto record further down.
    Statistics& s = *p.statistics;
    s.gamesPlayed1PScore = 812;
    s.gamesPlayed2PScore = 97;
    s.gamesPlayed1PKot = 31;
    s.kotAverageScore = 14.5f;
    s.gamesWon1PScore = 503;
    s.helmetSmashed = 1290;
    s.missionCompleted = 44;
    s.killedByMeteor = 12;
    s.killedByWater = 19;
    s.flawlessVictories = 88;
    s.unicornsKilled = 3;
    s.headshots = 7;
    s.dailyChallengesCompleted = 21;
    // Halves and quarters have exact binary forms, so these floats can be compared for equality
    // after a round trip.
    s.openCarsPercentage = 0.5f;
    s.openArenasPercentage = 0.75f;
    s.openHelmetsPercentage = 0.25f;
    s.totalPlayTimeHours = 61.25f;
    s.favoriteCar = "car_monster";
    s.deadliestNemesis = "car_tank";
    s.footballGamesStarted = 640;
    s.footballMatchesWon = 402;
    s.football2PMatchesPlayed = 55;
    s.charactersUnlocked = 7;
    s.dailyKeltoChallengesCompleted = 18;
    s.upgradePointsUsed = 230;
    s.highestStarAmount = 61;
    s.favoriteCarDict = Dictionary<int32_t, int32_t>({{3, 210}, {5, 180}, {9, 77}});
    s.deadliestNemesisDict = Dictionary<int32_t, int32_t>({{6, 40}, {2, 12}});
    p.fbLikeRewardReclaimed = true;
    p.playerIdString = "player-7f3a";
    // A different multiplier and modulus for each map makes swapped maps show up: car 4 gets mass
    // 4, acceleration 12 % 7 = 5 and handling 8 % 6 = 2. Car 0 gets zero in all four, as an entry
    // that is present.
    for (int car = 0; car < 14; ++car) {
        p.massLevels->Add(car, car % 5);
        p.accelerationLevels->Add(car, (car * 3) % 7);
        p.handlingLevels->Add(car, (car * 2) % 6);
        p.characterUpgradePoints->Add(car, car);
    }
    p.lastVungleShowDate = Day(2018, 3, 4);
    p.networkDateTimeReference = Day(2026, 6, 1);
    // Too large for 32 bits, but below 2^53, so even a reader that goes through a double keeps it
    // exact.
    p.processorTimeReference = 9'876'543'210'123;
    p.gameDifficulty = 2;
    // The assignment puts a record in place before the next two lines write through it.
    p.playerProfile = PlayerProfile();
    p.playerProfile->sessionCount = 400;
    p.playerProfile->averageSessionLength = 312.5f;
    p.settings->musicOn = false;
    p.gamePhase = GamePhase::FlowDone;
    p.saveVersion = "2.19.0";
    p.askLogin = true;
    p.newKeltoChallengeTime = Day(2019, 1, 2, DateTime::Kind::Unspecified);
    p.waitingForNewLevel = true;
    p.twovstwocounter = 4;
    p.shownNewMissionAnimation = true;
    p.firstUpgradePointWon = true;
    p.firstCarWon = true;
    p.firstLevelWon = true;
    // The default-built String in the middle holds a position: a writer that dropped it would move
    // dc_goals from index 2 to 1.
    p.previousDailyChallenges = std::vector<String>{"dc_win3", String(), "dc_goals"};
    p.previousDailyChallengesWithId = std::vector<int32_t>{4, 8, 15};
    p.completedDailyChallenges = std::vector<String>{"dc_win3"};
    p.seenGuideItems = Strings({"guide_boost", "guide_upgrade", "guide_store"});
    p.completedDailyMissions->Add(11);
    // The id also serves as index and day: 7 gives times 14, lastIndex 7 and 7 May 2026.
    for (int id : {1, 2, 7}) {
        PromotionSeenData seen;
        seen.times = id * 2;
        seen.lastIndex = id;
        seen.lastDateTime = Day(2026, 5, id);
        p.seenPromotionItems->Add(id, Box<PromotionSeenData>(seen));
    }
    p.seenPromotionItemsCount = 9;
    p.countryCode = "FI";
    p.playfabID = "8A41C0D2E";
    p.skipWithAd = 2;
    p.resetAdSkip = Day(2026, 6, 2);
    p.FirstMatch = false;
    p.adNetworkId = 1;
    p.AIDifficulty = 14;
    p.firstTimeHockey = true;
    p.currentLeagueStars = 33;
    p.seasonStartDate = Day(2026, 5, 1);
    p.lastSeenStars = 30;
    p.showLeagueOnBoarding = true;
    p.unclaimedReward = -1;
    p.shownYoutubeVideos = std::vector<String>{"https://example.invalid/v1"};
    p.tickets = 6;
    p.finishedSeasonStars = Dictionary<int32_t, int32_t>({{1, 40}, {2, 61}});
    p.AIDifficultyChallenges = 5;
    p.showStarOnboarding = true;
    p.showSuperstarOnboarding = true;
    p.challengesPlayedThisSeason = 12;
    p.challengesWonThisSeason = 9;
    p.shownPopupMessages = std::vector<String>{"bowl", "season"};
    RedRival rival;
    rival.carId = 6;
    rival.starAmount = 20;
    rival.titleKey = "rival_title";
    rival.defeated = true;
    // Two elements but one rival: the second Box is default-built, with no record handed to it.
    p.redRivals = ArrayOf<Box<RedRival>>{Box<RedRival>(rival), Box<RedRival>()};
    p.LadderOnboardingShown = true;
    p.shownEveryplayVideos = std::vector<String>{};
    p.currentLanguage = 6;
    p.starterPackStartDate = DateTime::LongPast();
    p.newTicketsSent = Dictionary<std::string, String>({{"friend1", "2026-05-01"}, {"friend2", String()}});
    p.giftsGotten = Dictionary<std::string, int32_t>({{"friend1", 3}});
    p.newLastTicketGot = Dictionary<std::string, String>({{"friend1", "x"}});
    p.hasLoggedInToFacebook = true;
    p.hasLoggedOutOfFacebook = true;
    p.hasWatchedReplay = true;
    p.useSmallStarterPack = 1;
    p.starterPackBought = true;
    p.ClickedOnUpgradePreview = true;
    p.showThemeTutorial = true;
    p.useAlternativeControlsFor1P = true;
    p.purchaseReceipts = std::vector<String>{"receipt-1", "receipt-2"};
    p.pushNotificationPermissionAsked = true;
    p.basketballPackBought = true;
    // A leap day, valid because 2020 is a leap year; date arithmetic that gives February 28 days
    // would miss it.
    p.basketballPackStartDate = Day(2020, 2, 29);
    p.pushNotificationTurnedDown = Day(2021, 7, 7);
    p.TicketsSent = 3;
    p.currentKoth = 4;
    p.currentKothScore = 17;
    p.kothHighScores = Dictionary<int32_t, int32_t>({{1, 20}, {4, 31}});
    // The same day and ticks as networkDateTimeReference, so the kind alone tells the two apart.
    p.currentKothTime = Day(2026, 6, 1, DateTime::Kind::Local);
    p.kothTickets = true;
    p.kothCoins = true;
    p.kothUpgradePoints = true;
    p.notificationIDs =
        Dictionary<std::string, int32_t>({{"Any", 1}, {"Challenge", 2}, {"Season", 3}, {"DailyTrial", 4}});
    // Uses the same four keys as notificationIDs, so renaming one means changing both.
    p.notificationStatus =
        Dictionary<std::string, int32_t>({{"Any", 0}, {"Challenge", 1}, {"Season", 0}, {"DailyTrial", 1}});
    p.characterPack1Bought = true;
    p.characterPack1StartDate = Day(2022, 1, 1);
    p.lastFreePrizeGiven = Day(2026, 6, 1);
    p.firstTimeInStore = true;
    p.characterZenkoBought = true;
    p.LastSelectedNode = Dictionary<std::string, int32_t>({{"Football", 12}, {"Golf", 3}});
    // These maps have to exist before the loop adds to them through ->.
    p.NodeStates.emplace();
    p.MissionStates.emplace();
    p.RewardStates.emplace();
    // Node states run from -1 to 3, as % binds before the subtraction: id 5 gives -1 and id 9
    // gives 3. Ids divisible by three become reward nodes, 40 of the 120, and the others mission
    // nodes.
    for (int id = 1; id <= 120; ++id) {
        auto state = static_cast<TreeNodeDataObject::NodeStateEnum>(id % 5 - 1);
        auto type = id % 3 ? TreeNodeDataObject::NodeType::MissionNode : TreeNodeDataObject::NodeType::RewardNode;
        p.NodeStates->Add(id, Box<TreeNodeDataObject>(TreeNodeDataObject(id, type, state, 1000 + id)));
        // Reward nodes get a mission state too, so this map has all 120 ids. There is no
        // subtraction here, so the values run from 0 to 4.
        p.MissionStates->Add(
            id, Box<MissionDataObject>(MissionDataObject(static_cast<MissionDataObject::MissionStateEnum>(id % 5))));
        // The same divisibility test as for the node type, so the two conditions must change
        // together.
        if (id % 3 == 0)
            p.RewardStates->Add(id,
                                Box<RewardDataObject>(RewardDataObject(RewardDataObject::RewardStateEnum::Claimed)));
    }
    p.lastTicketGiven = Day(2026, 6, 1);
    p.UnclaimedTickets = 2;
    p.CurrentBobbleheadIndex = 5;
    p.ShownBobbleheadMessages = Dictionary<int32_t, int32_t>({{1, 1}, {2, 3}});
    p.FirstTimeFlowStarted = DateTime::LongPast();
    p.FirstTimeFlowTimes = Dictionary<std::string, int32_t>({{"Football", 0}, {"Icehockey", 24}});
    p.FirstTimeFlowDone = true;
    p.CarouselTarget = "Basketball";
    p.MaxTicketsBought20 = true;
    SKUDataObject sku;
    sku._SKU = "coins_pack_2";
    sku._Amount = 2;
    p.PurchasedProducts = ArrayOf<Box<SKUDataObject>>{Box<SKUDataObject>(sku)};
    p.MaxTickets = 20;
    p.seenCars = std::vector<int32_t>{5, 1, 3, 9};
    p.TimedBundleSeen = Dictionary<std::string, DateTime>({{"bundle_a", Day(2026, 4, 4)}});
    p.CustomOutfits.emplace();
    p.UnlockedParts.emplace();
    // Five cars and two sides make ten outfits and ten parts. For monster and P2 the outfit key is
    // monsterP2 and the part is DefaultmonsterSkinHelmetP2.
    for (const char* car : {"motocross2", "sportscar", "monster", "tank", "zenko"}) {
        for (const char* side : {"P1", "P2"}) {
            KeltoCustomOutfit outfit;
            outfit.character = CarID::monster;
            // Each pass builds a new outfit, so its map has to be emplaced again before the first
            // Add.
            outfit.SkinsetGroupToSkinsetID.emplace();
            // The std::string comes first because two plain character pointers cannot be added.
            outfit.SkinsetGroupToSkinsetID->Add(SkinGroups::Helmet, std::string("Default") + car + "Skin");
            outfit.SkinsetGroupToSkinsetID->Add(SkinGroups::Car, std::string("Red") + car + "Skin");
            outfit.SkinsetGroupToSkinsetID->Add(SkinGroups::Effects, String());
            p.CustomOutfits->Add(std::string(car) + side, Box<KeltoCustomOutfit>(outfit));
            p.UnlockedParts->Add(std::string("Default") + car + "SkinHelmet" + side);
        }
    }
    p.pendingCoins = 150;
    p.superSoccerStreak = 4;
    p.starterPackSpecialOfferShown = true;
    p.firstWinOfTheDayClaimed = Day(2026, 6, 1);
    p.pendingNotices = std::vector<String>{"new_season_started"};
    p.seasonPrizePoints = Dictionary<std::string, int32_t>({{"season12", 340}});
    p.tiersOpened = Dictionary<int32_t, String>({{1, "bronze"}, {2, "silver"}});
    p.prizesGiven = Dictionary<std::string, String>({{"season12", "coins"}});
    p.freeSpins = 2;
    p.tournamentMatchData.emplace();
    // Fifteen matches are a knockout for sixteen: 8, 4, 2 and 1 per round.
    for (int match = 0; match < 15; ++match) {
        TournamentMatchData data;
        data.MatchID = match;
        // Integer division pairs neighbours: matches 0 and 1 lead to 8, 8 and 9 to 12, 12 and 13
        // to 14. The last match, 14, gets 15, a number no match here has.
        data.NextMatch = match / 2 + 8;
        // The inverse of NextMatch: match 8 is fed by 0 and 1, match 14 by 12 and 13. First-round
        // matches have no feeders and get negative numbers, from -16 and -15 for match 0 to -2 and
        // -1 for match 7.
        data.LeftQualifyingMatch = match * 2 - 16;
        data.RightQualifyingMatch = match * 2 - 15;
        data.Round = match < 8 ? 1 : match < 12 ? 2 : match < 14 ? 3 : 4;
        // In the first round this pairs 0 with 15 through 7 with 8, so each entrant appears once.
        // Later rounds follow the same formula and are not worked out from winners.
        data.HomePlayer = match;
        data.AwayPlayer = 15 - match;
        data.Winner = -1;
        p.tournamentMatchData->push_back(Box<TournamentMatchData>(data));
    }
    p.tournamentPlayerData.emplace();
    // Ids 0 to 15 cover the players the matches name. Colours run the other way, from 16 down to
    // 1, so an icon and colour swapped by mistake differ for all but player 8.
    for (int player = 0; player < 16; ++player) {
        TournamentPlayerData data;
        data.TournamentPlayerID = player;
        data.TournamentPlayerName = "Entrant " + std::to_string(player);
        data.TournamentPlayerType = player % 3;
        data.PlayerIconID = player;
        data.PlayerColorID = 16 - player;
        p.tournamentPlayerData->push_back(Box<TournamentPlayerData>(data));
    }
    p.tournamentRound = 2;
    p.pendingTournamentMatchResult = 1;
    p.energy = 75;
    p.maxEnergy = 100;
    p.lastEnergyGiven = Day(2026, 6, 1);
    p.AIDifficultyTournament = 2150;
    KeltoStatistics kelto;
    kelto.seasonRank = Dictionary<std::string, int32_t>({{"season11", 3}});
    kelto.seasonWins = Dictionary<std::string, int32_t>({{"season11", 14}});
    kelto.seasonTrophies = Dictionary<std::string, int32_t>({{"season11", 2}});
    // Round 1 adds up across the three maps: 30 won and 10 lost make 40 started. Round 2 has a won
    // entry only.
    kelto.TotalTournamentRoundsWon = Dictionary<int32_t, int32_t>({{1, 30}, {2, 20}});
    kelto.TotalTournamentRoundsStarted = Dictionary<int32_t, int32_t>({{1, 40}});
    kelto.TotalTournamentRoundsLost = Dictionary<int32_t, int32_t>({{1, 10}});
    kelto.TotalTournamentsWon = 6;
    kelto.CurrentTournamentRoundsWon = Dictionary<int32_t, int32_t>({{1, 1}});
    kelto.CurrentTournamentRoundsStarted = Dictionary<int32_t, int32_t>({{1, 2}});
    // Present but empty, which a save format has to keep apart from an unset dictionary.
    kelto.CurrentTournamentRoundsLost = Dictionary<int32_t, int32_t>({});
    kelto.CurrentTournamentsWon = 1;
    kelto.BoostersGained = Dictionary<std::string, int32_t>({{"double_coins", 4}});
    // The record is boxed once complete, so new kelto fields belong above this line.
    p.KeltoStatistics = Box<KeltoStatistics>(kelto);
    // The double_coins key also appears in BoostersGained and ActiveBoosters, which ties the three
    // maps together.
    p.BoosterTimes = Dictionary<std::string, DateTime>({{"double_coins", Day(2026, 6, 3)}});
    p.ActiveBoosters = Dictionary<std::string, int32_t>({{"double_coins", 1}});
    p.LastChanceUsed = 1;
    p.CompletedTutorials = Strings({"drive", "jump", "upgrade"});
    p.sessionNumber = 512;
    // A stored false is an entry of its own, different from a missing key.
    p.FlagVariables = Dictionary<std::string, bool>({{"SeenRateUs", true}, {"MutedMascot", false}});
    p.StringVariables = Dictionary<std::string, String>({{"LastArena", "52"}, {"Nothing", String()}});
    p.IntVariables = Dictionary<std::string, int32_t>({{"Streak", 3}, {"Best", -2}});
    return p;
}

}  // namespace kelto::testing
