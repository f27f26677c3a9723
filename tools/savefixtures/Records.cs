// The profile's records as the save file names them: namespaces, class names, fields and their order. Built into an
// assembly of the game's library name, so that the platform's serializer writes and reads the same type names as the
// game does.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;

[assembly: AssemblyVersion("2.0.0.0")]

namespace Utils {
[Serializable]
public class SerializableDictionary<K, V> {
    public List<K> keys = new List<K>();
    public List<V> values = new List<V>();
    public void Add(K key, V value) { keys.Add(key); values.Add(value); }
}

[Serializable]
public class SerializableSet<T> {
    public List<T> setaslist = new List<T>();
    public void Add(T element) { if (!setaslist.Contains(element)) setaslist.Add(element); }
}

[Serializable]
public class PromotionSeenData {
    public int times;
    public int lastIndex;
    public DateTime lastDateTime;
}
}  // namespace Utils

public enum CarID {
    motocross2 = 1, sportscar = 2, monster = 3, offroad_sheriff = 4, formula = 5, tank = 6, quadknight = 7,
    hockeyguy = 8, rhino = 9, soccerplayer = 10, tiger = 11, basketballplayer = 12, dragster = 13, zenko = 14
}

public enum SkinGroups { Helmet = 0, Car = 1, Effects = 2 }

[Serializable]
public class TournamentMatchData {
    public int MatchID, NextMatch, LeftQualifyingMatch, RightQualifyingMatch, Round, HomePlayer, AwayPlayer, Winner;
}

[Serializable]
public class TournamentPlayerData {
    public int TournamentPlayerID;
    public string TournamentPlayerName;
    public int TournamentPlayerType;
    public int PlayerIconID;
    public int PlayerColorID;
}

[Serializable]
public class KeltoStatistics {
    public Utils.SerializableDictionary<string, int> seasonRank, seasonWins, seasonTrophies;
    public Utils.SerializableDictionary<int, int> TotalTournamentRoundsWon, TotalTournamentRoundsStarted,
        TotalTournamentRoundsLost;
    public int TotalTournamentsWon;
    public Utils.SerializableDictionary<int, int> CurrentTournamentRoundsWon, CurrentTournamentRoundsStarted,
        CurrentTournamentRoundsLost;
    public int CurrentTournamentsWon;
    public Utils.SerializableDictionary<string, int> BoostersGained;
}

[Serializable]
public class SKUDataObject {
    public string _SKU;
    public int _Amount;
}

[Serializable]
public class KeltoCustomOutfit {
    public string id;
    public CarID character;
    public Utils.SerializableDictionary<SkinGroups, string> SkinsetGroupToSkinsetID;
}

namespace Serializer {
public enum MissionPoolType { Classic, Aliens, Motordrome, Halloween, Christmas, Dinosaurs }
public enum KeltoMissionTags { Football, IceHockey, AnySport, AmericanFootball, Golf, Basketball, Motorsports }

[Serializable]
public class Mission {
    public enum EndConditionType {
        AllWinConditions, AllLossConditions, AllConditions, WinRounds, LoseRounds, WinGames, LoseGames, CollectItems,
        KothScore, KillBoss, KillSpecificEnemy, SmashHelmets, HeadShots, WaterKills, SawbladeKills, FlawlessVictories,
        CompleteMissions, LoseItems, FootballGoals, FootballOpponentGoals, FootballWinMatches, FootballLostMatches,
        FootballFlawlessVictory, ProtectGoal, Survive
    }
    public enum MissionSettingType {
        XVsX, SuddenDeathImmediately, OneVsX, ScaleBalls, ScaleCars, SpecialBall, CertainCarForYou, CertainCarForEnemy,
        ScaleCarForYou, ScaleCarForEnemy, XVsY, Timed, Level, GoalsAreCollectItems, WinAfterTime, LoseAfterTime,
        LoseIfOpponentScores, Solo, FallingMeansLosing, Wrestling
    }
    public enum RewardType { Coins, Car, Level, Helmet, Keys, BossAchievement, UpgradePoints }

    [Serializable]
    public class EndCondition {
        public bool victoryCondition = true;
        public int amountComplete;
        public int amountRequired;
        public EndConditionType type;
    }
    [Serializable]
    public class MissionSetting {
        public string param;
        public MissionSettingType type;
    }
    [Serializable]
    public class Reward {
        public RewardType type;
        public int value;
        public int characterId;
    }
}

[Serializable]
public class KeltoMissionRequirement {
    public enum RequirementType { Character = 0, Arena = 1, Skill = 2 }
    public string param;
    public RequirementType type;
}

[Serializable]
public class DailyChallenge {
    public DateTime deadline;
    public bool completed;
    public string descriptionKey;
    public string[] descriptionReplaceStrings;
    public int requirement, status, itemId1, itemId2;
    public bool p1AIOn;
    public bool p2AIOn = true;
    public int requiredArenaID, requiredP1CarID, requiredP2CarID;
    public bool allowMission;
    public Mission.Reward[] rewards;
    public Mission.EndCondition[] endConditions;
    public object instantiationAction;
    public object allowed;
    public int completedChallengesRequired;
    public bool shootingCarRequired;
}

[Serializable]
public class DailyKeltoChallenge {
    public int id, requirement;
    public string titleKey;
    public string[] titleReplaceStrings;
    public int status;
    public Mission.Reward[] rewards;
    public Mission.EndCondition[] endConditions;
    public Mission.MissionSetting[] missionSettings;
    public string descriptionKey;
    public string[] descriptionReplaceStrings;
    public KeltoMissionRequirement[] requirements;
    public KeltoMissionTags[] tags;
    public bool isRedRivalChallenge;
    public object instantiationAction;
    public object allowed;
}

[Serializable]
public class TreeNodeDataObject {
    public enum NodeType { MissionNode = 0, RewardNode = 1 }
    public enum NodeStateEnum { Inactive = -1, Locked = 0, Unlockable = 1, Unlocked = 2, Done = 3 }
    public int Id;
    public int DataId;
    public NodeStateEnum NState;
    public NodeType NType;
}

[Serializable]
public class MissionDataObject {
    public enum MissionStateEnum { Unplayed = 0, Played = 1, Star1 = 2, Star2 = 3, Star3 = 4 }
    public MissionStateEnum MissionState;
}

[Serializable]
public class RewardDataObject {
    public enum RewardStateEnum { Unclaimed = 0, Claimed = 1 }
    public RewardStateEnum RewardState;
}

[Serializable]
public class PlayerProfile {
    public int sessionCount, missionWaitTimeSkipCount, missionSkipCount, iapPurchaseCount, saleIapPurchaseCount,
        everyplayWatchCount, adsWatched, classicGamesPlayed, missionGamesPlayed, kothGamesPlayed, twoPlayerGamesPlayed,
        gamesPlayedInRandomMode, gamesPlayedInSelectMode, casinoPlayed, moneySpentInCasino;
    public float iapMoneySpent, averageSessionLength, averagePlayingTimeLength;
}

[Serializable]
public class Settings {
    public bool soundEffectsOn = true, musicOn = true, everyplayOn = true;
}

[Serializable]
public class RedRival {
    public int carId;
    public int starAmount;
    public string titleKey;
    public string descriptionKey;
    public bool defeated;
    public bool defeatShown;
}

[Serializable]
public class Statistics {
    public int gamesPlayed1PScore, gamesPlayed2PScore, gamesPlayed1PKot;
    public float kotAverageScore;
    public int gamesWon1PScore, helmetSmashed, missionCompleted, killedByMeteor, killedByWater, flawlessVictories,
        unicornsKilled, headshots, dailyChallengesCompleted;
    public float openCarsPercentage, openArenasPercentage, openHelmetsPercentage, totalPlayTimeHours;
    public string favoriteCar, deadliestNemesis;
    public int footballGamesStarted, footballMatchesWon, football2PMatchesPlayed, charactersUnlocked,
        dailyKeltoChallengesCompleted, upgradePointsUsed, highestStarAmount;
    public Utils.SerializableDictionary<int, int> favoriteCarDict = new Utils.SerializableDictionary<int, int>();
    public Utils.SerializableDictionary<int, int> deadliestNemesisDict = new Utils.SerializableDictionary<int, int>();
}

[Serializable]
public class PlayerDataObject {
    public int _moneyValue;
    public Utils.SerializableSet<int> openCarIds;
    public Utils.SerializableSet<int> openLevelIds;
    public Statistics statistics;
    public bool fbLikeRewardReclaimed;
    public string playerIdString;
    public Utils.SerializableDictionary<int, int> massLevels, accelerationLevels, handlingLevels,
        characterUpgradePoints;
    public DateTime lastVungleShowDate;
    public DateTime networkDateTimeReference;
    public long processorTimeReference;
    public int gameDifficulty;
    public PlayerProfile playerProfile;
    public Settings settings;
    public int gamePhase;
    public string saveVersion;
    public bool askLogin;
    public DailyChallenge dailyChallenge;
    public DailyKeltoChallenge dailyKeltoChallenge;
    public DateTime newKeltoChallengeTime;
    public bool waitingForNewLevel;
    public int twovstwocounter;
    public bool shownNewMissionAnimation, firstUpgradePointWon, firstCarWon, firstLevelWon;
    public List<string> previousDailyChallenges;
    public List<int> previousDailyChallengesWithId;
    public List<string> completedDailyChallenges;
    public Utils.SerializableSet<string> seenGuideItems;
    public Utils.SerializableSet<int> completedDailyMissions;
    public Utils.SerializableDictionary<int, Utils.PromotionSeenData> seenPromotionItems;
    public int seenPromotionItemsCount;
    public string countryCode;
    public string playfabID;
    public int skipWithAd;
    public DateTime resetAdSkip;
    public bool FirstMatch;
    public int adNetworkId;
    public int AIDifficulty;
    public bool firstTimeHockey;
    public int currentLeagueStars;
    public DateTime seasonStartDate;
    public int lastSeenStars;
    public bool showLeagueOnBoarding;
    public int unclaimedReward;
    public List<string> shownYoutubeVideos;
    public int tickets;
    public Utils.SerializableDictionary<int, int> finishedSeasonStars;
    public int AIDifficultyChallenges;
    public bool showStarOnboarding, showSuperstarOnboarding;
    public int challengesPlayedThisSeason, challengesWonThisSeason;
    public List<string> shownPopupMessages;
    public RedRival[] redRivals;
    public bool LadderOnboardingShown;
    public List<string> shownEveryplayVideos;
    public int currentLanguage;
    public DateTime starterPackStartDate;
    public Utils.SerializableDictionary<string, string> newTicketsSent;
    public Utils.SerializableDictionary<string, int> giftsGotten;
    public Utils.SerializableDictionary<string, string> newLastTicketGot;
    public bool hasLoggedInToFacebook, hasLoggedOutOfFacebook, hasWatchedReplay;
    public int useSmallStarterPack;
    public bool starterPackBought, ClickedOnUpgradePreview, showThemeTutorial, useAlternativeControlsFor1P;
    public List<string> purchaseReceipts;
    public bool pushNotificationPermissionAsked, basketballPackBought;
    public DateTime basketballPackStartDate;
    public DateTime pushNotificationTurnedDown;
    public int TicketsSent;
    public int currentKoth;
    public int currentKothScore;
    public Utils.SerializableDictionary<int, int> kothHighScores;
    public DateTime currentKothTime;
    public bool kothTickets, kothCoins, kothUpgradePoints;
    public Utils.SerializableDictionary<string, int> notificationIDs, notificationStatus;
    public bool characterPack1Bought;
    public DateTime characterPack1StartDate;
    public DateTime lastFreePrizeGiven;
    public bool firstTimeInStore, characterZenkoBought;
    public Utils.SerializableDictionary<string, int> LastSelectedNode;
    public Utils.SerializableDictionary<int, TreeNodeDataObject> NodeStates;
    public Utils.SerializableDictionary<int, MissionDataObject> MissionStates;
    public Utils.SerializableDictionary<int, RewardDataObject> RewardStates;
    public DateTime lastTicketGiven;
    public int UnclaimedTickets;
    public int CurrentBobbleheadIndex;
    public Utils.SerializableDictionary<int, int> ShownBobbleheadMessages;
    public DateTime FirstTimeFlowStarted;
    public Utils.SerializableDictionary<string, int> FirstTimeFlowTimes;
    public bool FirstTimeFlowDone;
    public string CarouselTarget;
    public bool MaxTicketsBought20;
    public SKUDataObject[] PurchasedProducts;
    public int MaxTickets;
    public List<int> seenCars;
    public Utils.SerializableDictionary<string, DateTime> TimedBundleSeen;
    public Utils.SerializableDictionary<string, KeltoCustomOutfit> CustomOutfits;
    public Utils.SerializableSet<string> UnlockedParts;
    public int pendingCoins;
    public int superSoccerStreak;
    public bool starterPackSpecialOfferShown;
    public DateTime firstWinOfTheDayClaimed;
    public List<string> pendingNotices;
    public Utils.SerializableDictionary<string, int> seasonPrizePoints;
    public Utils.SerializableDictionary<int, string> tiersOpened;
    public Utils.SerializableDictionary<string, string> prizesGiven;
    public int freeSpins;
    public TournamentMatchData[] tournamentMatchData;
    public TournamentPlayerData[] tournamentPlayerData;
    public int tournamentRound;
    public int pendingTournamentMatchResult;
    public int energy;
    public int maxEnergy;
    public DateTime lastEnergyGiven;
    public int AIDifficultyTournament;
    public global::KeltoStatistics KeltoStatistics;
    public Utils.SerializableDictionary<string, DateTime> BoosterTimes;
    public Utils.SerializableDictionary<string, int> ActiveBoosters;
    public int LastChanceUsed;
    public Utils.SerializableSet<string> CompletedTutorials;
    public int sessionNumber;
    public Utils.SerializableDictionary<string, bool> FlagVariables;
    public Utils.SerializableDictionary<string, string> StringVariables;
    public Utils.SerializableDictionary<string, int> IntVariables;
}
}  // namespace Serializer
