/*
 * Holds the complete state of a player in one plain record, together with running totals of coins
 * gained and spent. The constructor makes a usable set of empty collections, the new-profile steps
 * replace many of the zero defaults, and Describe exposes the members to the save format by name.
 * Members are public and most are changed in place; the coin balance is the exception, with a
 * setter that also feeds the totals. Optional members keep "none" apart from "empty", and
 * comparison treats the two as different.
 */
#pragma once
#include <cstdint>

#include "save/box.h"
#include "save/date_time.h"
#include "save/records/legacy_records.h"
#include "save/records/player_records.h"
#include "save/records/progress_records.h"
#include "save/records/shared_records.h"
#include "save/records/statistics.h"
#include "save/saved_types.h"
#include "save/serializable_dictionary.h"
#include "save/serializable_set.h"

namespace kelto {

// Describe takes it by reference, so a declaration is enough here and users of the profile need
// not include the codecs.
template <class R>
class RecordType;

/// Coins gained and spent since the game manager last reported them for analytics (it resets them).
struct CoinFlow {
    // Both totals grow by positive amounts: a fall from 200 to 150 adds 50 here and leaves the
    // income alone.
    int analyticsSpending = 0;
    int analyticsIncome = 0;
    static CoinFlow& Current();
};

/// The root of the saved profile. The fields, their names, types and order are the save format: a field that no
/// operation reads is still written and read back.
struct PlayerDataObject {
    static constexpr const char* SavedName = "Serializer.PlayerDataObject";
    static void Describe(RecordType<PlayerDataObject>& type);
    /// With the collections and records that the constructor makes; a new player's other values are set by
    /// the new-profile steps.
    PlayerDataObject();
    // Leaves out the in-place building done by the default constructor, so the optional sets and
    // dictionaries start as none and the plain values keep the initialisers below. Test a
    // collection before using it on an object made this way.
    explicit PlayerDataObject(Blank) {}
    // Compares the members one by one in declaration order, so each field type needs its own
    // equality. A profile whose set is none is not equal to one whose set is empty. The CoinFlow
    // totals are outside the object and take no part.
    bool operator==(const PlayerDataObject&) const = default;

    int coins() const { return _moneyValue; }
    /// No bound is applied: a negative balance is stored as given.
    void SetCoins(int value);

    // Change it through SetCoins during play; a direct assignment moves the balance without
    // counting the difference in CoinFlow.
    int32_t _moneyValue = 0;
    std::optional<SerializableSet<int32_t>> openCarIds;
    std::optional<SerializableSet<int32_t>> openLevelIds;
    Box<Statistics> statistics;
    bool fbLikeRewardReclaimed = false;
    String playerIdString;
    // Upgrade levels and points per car; the key is the car id minus 1.
    std::optional<SerializableDictionary<int32_t, int32_t>> massLevels;
    // For car id 5 the key is 4 in all four dictionaries. A car may have no entry, and the outfit
    // upgrade then treats it as not having reached half its maximum.
    std::optional<SerializableDictionary<int32_t, int32_t>> accelerationLevels;
    std::optional<SerializableDictionary<int32_t, int32_t>> handlingLevels;
    std::optional<SerializableDictionary<int32_t, int32_t>> characterUpgradePoints;
    DateTime lastVungleShowDate;
    DateTime networkDateTimeReference;
    int64_t processorTimeReference = 0;
    int32_t gameDifficulty = 0;
    Box<PlayerProfile> playerProfile;
    Box<Settings> settings;
    int32_t gamePhase = 0;
    String saveVersion;
    bool askLogin = false;
    Box<DailyChallenge> dailyChallenge;
    Box<DailyKeltoChallenge> dailyKeltoChallenge;
    DateTime newKeltoChallengeTime;
    bool waitingForNewLevel = false;
    int32_t twovstwocounter = 0;
    bool shownNewMissionAnimation = false;
    bool firstUpgradePointWon = false;
    bool firstCarWon = false;
    bool firstLevelWon = false;
    List<String> previousDailyChallenges;
    List<int32_t> previousDailyChallengesWithId;
    List<String> completedDailyChallenges;
    std::optional<SerializableSet<std::string>> seenGuideItems;
    std::optional<SerializableSet<int32_t>> completedDailyMissions;
    std::optional<SerializableDictionary<int32_t, Box<PromotionSeenData>>> seenPromotionItems;
    int32_t seenPromotionItemsCount = 0;
    String countryCode;
    String playfabID;
    int32_t skipWithAd = 0;
    DateTime resetAdSkip;
    bool FirstMatch = false;
    int32_t adNetworkId = 0;
    int32_t AIDifficulty = 0;
    bool firstTimeHockey = false;
    int32_t currentLeagueStars = 0;
    DateTime seasonStartDate;
    int32_t lastSeenStars = 0;
    bool showLeagueOnBoarding = false;
    // As with several numbers here, 0 is not a new player's value: the new-profile steps set this
    // field, useSmallStarterPack, currentKoth, currentKothScore and CurrentBobbleheadIndex to -1.
    int32_t unclaimedReward = 0;
    List<String> shownYoutubeVideos;
    int32_t tickets = 0;
    std::optional<SerializableDictionary<int32_t, int32_t>> finishedSeasonStars;
    int32_t AIDifficultyChallenges = 0;
    bool showStarOnboarding = false;
    bool showSuperstarOnboarding = false;
    int32_t challengesPlayedThisSeason = 0;
    int32_t challengesWonThisSeason = 0;
    List<String> shownPopupMessages;
    // Neither the constructor nor the new-profile steps assign it, so check for a value before
    // reading it.
    Array<Box<RedRival>> redRivals;
    bool LadderOnboardingShown = false;
    List<String> shownEveryplayVideos;
    int32_t currentLanguage = 0;  // -1: follow the device
    DateTime starterPackStartDate;
    std::optional<SerializableDictionary<std::string, String>> newTicketsSent;
    std::optional<SerializableDictionary<std::string, int32_t>> giftsGotten;
    std::optional<SerializableDictionary<std::string, String>> newLastTicketGot;
    bool hasLoggedInToFacebook = false;
    bool hasLoggedOutOfFacebook = false;
    bool hasWatchedReplay = false;
    int32_t useSmallStarterPack = 0;
    bool starterPackBought = false;
    bool ClickedOnUpgradePreview = false;
    bool showThemeTutorial = false;
    bool useAlternativeControlsFor1P = false;
    List<String> purchaseReceipts;
    bool pushNotificationPermissionAsked = false;
    bool basketballPackBought = false;
    DateTime basketballPackStartDate;
    DateTime pushNotificationTurnedDown;
    int32_t TicketsSent = 0;
    int32_t currentKoth = 0;
    int32_t currentKothScore = 0;
    std::optional<SerializableDictionary<int32_t, int32_t>> kothHighScores;
    DateTime currentKothTime;
    bool kothTickets = false;
    bool kothCoins = false;
    bool kothUpgradePoints = false;
    std::optional<SerializableDictionary<std::string, int32_t>> notificationIDs;
    std::optional<SerializableDictionary<std::string, int32_t>> notificationStatus;
    bool characterPack1Bought = false;
    DateTime characterPack1StartDate;
    DateTime lastFreePrizeGiven;
    bool firstTimeInStore = false;
    bool characterZenkoBought = false;
    std::optional<SerializableDictionary<std::string, int32_t>> LastSelectedNode;
    std::optional<SerializableDictionary<int32_t, Box<TreeNodeDataObject>>> NodeStates;
    std::optional<SerializableDictionary<int32_t, Box<MissionDataObject>>> MissionStates;
    std::optional<SerializableDictionary<int32_t, Box<RewardDataObject>>> RewardStates;
    DateTime lastTicketGiven;
    int32_t UnclaimedTickets = 0;
    int32_t CurrentBobbleheadIndex = 0;
    std::optional<SerializableDictionary<int32_t, int32_t>> ShownBobbleheadMessages;
    DateTime FirstTimeFlowStarted;
    // Stays none in a new profile until the main menu fills it, unlike the dictionaries around it,
    // which are made empty at once.
    std::optional<SerializableDictionary<std::string, int32_t>> FirstTimeFlowTimes;
    bool FirstTimeFlowDone = false;
    String CarouselTarget;
    bool MaxTicketsBought20 = false;
    Array<Box<SKUDataObject>> PurchasedProducts;
    int32_t MaxTickets = 0;
    // Holds car ids, not ids minus 1, and starts with 5, the same car that is opened for a new
    // player. A list does not refuse duplicates as a set would.
    List<int32_t> seenCars;
    std::optional<SerializableDictionary<std::string, DateTime>> TimedBundleSeen;
    // The key is the car name followed by P1 or P2, such as "tigerP1" and "tigerP2". A car id
    // outside the name table uses its number, so id 15 gives "15P1".
    std::optional<SerializableDictionary<std::string, Box<KeltoCustomOutfit>>> CustomOutfits;
    // Holds full part names with the skin group at the end, such as "RedtigerSkinCar", whereas an
    // outfit stores "RedtigerSkin" under the group.
    std::optional<SerializableSet<std::string>> UnlockedParts;
    int32_t pendingCoins = 0;
    int32_t superSoccerStreak = 0;
    bool starterPackSpecialOfferShown = false;
    DateTime firstWinOfTheDayClaimed;
    List<String> pendingNotices;
    std::optional<SerializableDictionary<std::string, int32_t>> seasonPrizePoints;
    std::optional<SerializableDictionary<int32_t, String>> tiersOpened;
    std::optional<SerializableDictionary<std::string, String>> prizesGiven;
    int32_t freeSpins = 0;
    Array<Box<TournamentMatchData>> tournamentMatchData;
    Array<Box<TournamentPlayerData>> tournamentPlayerData;
    int32_t tournamentRound = 0;
    int32_t pendingTournamentMatchResult = 0;
    int32_t energy = 0;
    // The 0 here is just the initial value; a new player gets 100, with energy itself at 0.
    int32_t maxEnergy = 0;
    DateTime lastEnergyGiven;
    int32_t AIDifficultyTournament = 0;
    // The type is written with its full namespace because the member has the same name;
    // unqualified, the name would change its meaning inside the class and fail to compile.
    Box<::kelto::KeltoStatistics> KeltoStatistics;
    std::optional<SerializableDictionary<std::string, DateTime>> BoosterTimes;
    std::optional<SerializableDictionary<std::string, int32_t>> ActiveBoosters;
    int32_t LastChanceUsed = 0;
    std::optional<SerializableSet<std::string>> CompletedTutorials;
    int32_t sessionNumber = 0;
    std::optional<SerializableDictionary<std::string, bool>> FlagVariables;
    std::optional<SerializableDictionary<std::string, String>> StringVariables;
    std::optional<SerializableDictionary<std::string, int32_t>> IntVariables;
};

}  // namespace kelto
