// Writes profiles with the platform's serializer, and lists every value of a profile it reads, one
// "path = value" line each, in the form the game's own listing has.
//   mono Kelto.exe write DIR    full, empty and large profiles, each with its listing beside it
//   mono Kelto.exe read FILE    the listing of a profile the game wrote
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using Serializer;
using Utils;

public static class Fixtures {
    public static int Main(string[] args) {
        if (args.Length == 2 && args[0] == "write") {
            Directory.CreateDirectory(args[1]);
            Write(Path.Combine(args[1], "full"), Full());
            Write(Path.Combine(args[1], "empty"), new PlayerDataObject());
            Write(Path.Combine(args[1], "large"), Large());
            return 0;
        }
        if (args.Length == 2 && args[0] == "read") {
            using (var file = File.OpenRead(args[1])) {
                object read = new BinaryFormatter().Deserialize(file);
                var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
                stdout.Write(Listing(read));
                stdout.Flush();
            }
            return 0;
        }
        Console.Error.WriteLine("usage: Kelto.exe write DIR | read FILE");
        return 2;
    }

    static void Write(string stem, PlayerDataObject profile) {
        using (var file = File.Create(stem + ".sav")) new BinaryFormatter().Serialize(file, profile);
        File.WriteAllText(stem + ".txt", Listing(profile), new UTF8Encoding(false));
    }

    // ---- The listing

    static string Listing(object root) {
        var text = new StringBuilder();
        List(text, "", root);
        return text.ToString();
    }

    static void Line(StringBuilder text, string path, string value) {
        text.Append(path).Append(" = ").Append(value).Append('\n');
    }

    static string Quoted(string value) {
        var bytes = new List<byte>();
        bytes.Add((byte)'"');
        foreach (byte b in Encoding.UTF8.GetBytes(value)) {
            if (b == '\\' || b == '"') {
                bytes.Add((byte)'\\');
                bytes.Add(b);
            } else if (b < 0x20) {
                bytes.AddRange(Encoding.ASCII.GetBytes(string.Format("\\x{0:x2}", b)));
            } else {
                bytes.Add(b);
            }
        }
        bytes.Add((byte)'"');
        return Encoding.UTF8.GetString(bytes.ToArray());
    }

    static void Elements(StringBuilder text, string path, IList elements) {
        Line(text, path, "[" + elements.Count + "]");
        for (int i = 0; i < elements.Count; ++i) List(text, path + "[" + i + "]", elements[i]);
    }

    static void List(StringBuilder text, string path, object value) {
        if (value == null) { Line(text, path, "null"); return; }
        Type type = value.GetType();
        if (value is int || value is long) { Line(text, path, value.ToString()); return; }
        if (value is bool) { Line(text, path, (bool)value ? "true" : "false"); return; }
        if (value is float) {
            Line(text, path, "f:" + BitConverter.ToUInt32(BitConverter.GetBytes((float)value), 0).ToString("x8"));
            return;
        }
        if (value is DateTime) {
            var date = (DateTime)value;
            Line(text, path, "d:" + date.Ticks + ":" + (int)date.Kind);
            return;
        }
        if (value is string) { Line(text, path, Quoted((string)value)); return; }
        if (type.IsEnum) { Line(text, path, Convert.ToInt32(value).ToString()); return; }
        if (value is IList) { Elements(text, path, (IList)value); return; }
        if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(SerializableSet<>)) {
            Elements(text, path, (IList)type.GetField("setaslist").GetValue(value));
            return;
        }
        if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(SerializableDictionary<,>)) {
            var keys = (IList)type.GetField("keys").GetValue(value);
            var values = (IList)type.GetField("values").GetValue(value);
            Line(text, path, "{" + keys.Count + "}");
            for (int i = 0; i < keys.Count; ++i) {
                List(text, path + "[" + i + "].key", keys[i]);
                List(text, path + "[" + i + "].value", values[i]);
            }
            return;
        }
        if (!type.IsSerializable) { Line(text, path, "callback"); return; }
        Line(text, path, type.FullName);
        var fields = type.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic)
                         .OrderBy(field => field.MetadataToken);
        foreach (FieldInfo field in fields)
            List(text, path.Length == 0 ? field.Name : path + "." + field.Name, field.GetValue(value));
    }

    // ---- The profiles

    static SerializableDictionary<K, V> Dictionary<K, V>(params object[] pairs) {
        var made = new SerializableDictionary<K, V>();
        for (int i = 0; i < pairs.Length; i += 2) made.Add((K)pairs[i], (V)pairs[i + 1]);
        return made;
    }

    static SerializableSet<T> Set<T>(params T[] elements) {
        var made = new SerializableSet<T>();
        foreach (T element in elements) made.Add(element);
        return made;
    }

    static DateTime Utc(int year, int month, int day) {
        return new DateTime(year, month, day, 9, 30, 15, DateTimeKind.Utc).AddTicks(1234567);
    }

    static DateTime Local(int year, int month, int day) {
        return new DateTime(year, month, day, 18, 5, 0, DateTimeKind.Local).AddTicks(7654321);
    }

    static DateTime Unspecified(int year, int month, int day) {
        return new DateTime(year, month, day, 0, 0, 0, DateTimeKind.Unspecified).AddTicks(42);
    }

    static KeltoCustomOutfit Outfit(CarID character, string id, string helmet, string body, string tyres) {
        var outfit = new KeltoCustomOutfit();
        outfit.id = id;
        outfit.character = character;
        outfit.SkinsetGroupToSkinsetID = Dictionary<SkinGroups, string>(
            SkinGroups.Helmet, helmet, SkinGroups.Car, body, SkinGroups.Effects, tyres);
        return outfit;
    }

    static Mission.Reward Reward(Mission.RewardType type, int value, int character) {
        var reward = new Mission.Reward();
        reward.type = type;
        reward.value = value;
        reward.characterId = character;
        return reward;
    }

    static Mission.EndCondition Condition(Mission.EndConditionType type, int done, int required, bool victory) {
        var condition = new Mission.EndCondition();
        condition.type = type;
        condition.amountComplete = done;
        condition.amountRequired = required;
        condition.victoryCondition = victory;
        return condition;
    }

    // Every field set, with the kinds of value a profile meets: enumerations, shared objects, nulls inside
    // collections, empty texts and collections, dates of each kind, texts beyond ASCII, extreme numbers.
    static PlayerDataObject Full() {
        var p = new PlayerDataObject();
        p._moneyValue = 48213;
        p.openCarIds = Set(5, 1, 3, 9, 14, 12, 7);
        p.openLevelIds = Set(51, 95, 113, 116, 121, 128, 129, 132, 135, 52);
        var s = new Statistics();
        s.gamesPlayed1PScore = 812; s.gamesPlayed2PScore = 97; s.gamesPlayed1PKot = 31; s.kotAverageScore = 14.5f;
        s.gamesWon1PScore = 503; s.helmetSmashed = 1290; s.missionCompleted = 44; s.killedByMeteor = 12;
        s.killedByWater = 19; s.flawlessVictories = 88; s.unicornsKilled = 3; s.headshots = 7;
        s.dailyChallengesCompleted = 21; s.openCarsPercentage = 0.5f; s.openArenasPercentage = -0.0f;
        s.openHelmetsPercentage = float.NaN; s.totalPlayTimeHours = 61.25f; s.favoriteCar = "car_monster";
        s.deadliestNemesis = "car_tank"; s.footballGamesStarted = 640; s.footballMatchesWon = 402;
        s.football2PMatchesPlayed = 55; s.charactersUnlocked = 7; s.dailyKeltoChallengesCompleted = 18;
        s.upgradePointsUsed = 230; s.highestStarAmount = int.MaxValue;
        s.favoriteCarDict = Dictionary<int, int>(3, 40, 7, 40, 5, 12);
        s.deadliestNemesisDict = Dictionary<int, int>(6, 9, 4, 1);
        p.statistics = s;
        p.fbLikeRewardReclaimed = true;
        p.playerIdString = "";
        p.massLevels = Dictionary<int, int>(4, 3, 0, 1);
        p.accelerationLevels = Dictionary<int, int>(4, 2);
        p.handlingLevels = Dictionary<int, int>();
        p.characterUpgradePoints = Dictionary<int, int>(4, 7, 13, -2);
        p.lastVungleShowDate = Unspecified(2018, 2, 3);
        p.networkDateTimeReference = Local(2026, 7, 1);
        p.processorTimeReference = long.MinValue + 17;
        p.gameDifficulty = -3;
        var profile = new PlayerProfile();
        profile.sessionCount = 1; profile.missionWaitTimeSkipCount = 2; profile.missionSkipCount = 3;
        profile.iapPurchaseCount = 4; profile.saleIapPurchaseCount = 5; profile.everyplayWatchCount = 6;
        profile.adsWatched = 7; profile.classicGamesPlayed = 8; profile.missionGamesPlayed = 9;
        profile.kothGamesPlayed = 10; profile.twoPlayerGamesPlayed = 11; profile.gamesPlayedInRandomMode = 12;
        profile.gamesPlayedInSelectMode = 13; profile.casinoPlayed = 14; profile.moneySpentInCasino = 15;
        profile.iapMoneySpent = 1.5e-42f; profile.averageSessionLength = float.PositiveInfinity;
        profile.averagePlayingTimeLength = 3.25f;
        p.playerProfile = profile;
        p.settings = new Settings();
        p.settings.musicOn = false;
        p.gamePhase = 30;
        p.saveVersion = "2.19.0";  // the game's own, so that loading upgrades nothing
        p.askLogin = true;
        var daily = new DailyChallenge();
        daily.deadline = Unspecified(2018, 5, 6);
        daily.completed = true;
        daily.descriptionKey = "dc_goals";
        daily.descriptionReplaceStrings = new string[] { "3", null, null, "x" };
        daily.requirement = 2; daily.status = 1; daily.itemId1 = 17; daily.itemId2 = -1;
        daily.p1AIOn = true; daily.p2AIOn = false;
        daily.requiredArenaID = 52; daily.requiredP1CarID = 5; daily.requiredP2CarID = 6;
        daily.allowMission = true;
        daily.rewards = new Mission.Reward[] { Reward(Mission.RewardType.Coins, 100, 0), null };
        daily.endConditions = new Mission.EndCondition[] {
            Condition(Mission.EndConditionType.FootballGoals, 1, 3, true) };
        daily.completedChallengesRequired = 4;
        daily.shootingCarRequired = true;
        p.dailyChallenge = daily;
        var kelto = new DailyKeltoChallenge();
        kelto.id = 12; kelto.requirement = 3; kelto.titleKey = "kc_title";
        kelto.titleReplaceStrings = new string[0];
        kelto.status = 2;
        kelto.rewards = new Mission.Reward[] { Reward(Mission.RewardType.Car, 0, 13) };
        kelto.endConditions = new Mission.EndCondition[] {
            Condition(Mission.EndConditionType.Survive, 0, 1, false),
            Condition(Mission.EndConditionType.WinGames, 2, 2, true) };
        var setting = new Mission.MissionSetting();
        setting.param = "1.5";
        setting.type = Mission.MissionSettingType.ScaleBalls;
        kelto.missionSettings = new Mission.MissionSetting[] { setting, new Mission.MissionSetting() };
        kelto.descriptionKey = "kc_description";
        kelto.descriptionReplaceStrings = new string[] { "五", "" };
        var requirement = new KeltoMissionRequirement();
        requirement.param = "52";
        requirement.type = KeltoMissionRequirement.RequirementType.Arena;
        kelto.requirements = new KeltoMissionRequirement[] { requirement };
        kelto.tags = new KeltoMissionTags[] { KeltoMissionTags.Golf, KeltoMissionTags.Football };
        kelto.isRedRivalChallenge = true;
        p.dailyKeltoChallenge = kelto;
        p.newKeltoChallengeTime = Utc(2019, 1, 31);
        p.waitingForNewLevel = true;
        p.twovstwocounter = 2;
        p.shownNewMissionAnimation = true; p.firstUpgradePointWon = true; p.firstCarWon = true; p.firstLevelWon = true;
        p.previousDailyChallenges = new List<string> { "dc_1", null, "dc_3" };
        p.previousDailyChallengesWithId = new List<int> { 3, 1, 4, 1, 5 };
        p.completedDailyChallenges = p.previousDailyChallenges;  // one list, referred to twice
        p.seenGuideItems = Set("guide_upgrade", "guide_casino");
        p.completedDailyMissions = Set(1001, 1002);
        var seen = new PromotionSeenData();
        seen.times = 3; seen.lastIndex = 1; seen.lastDateTime = Local(2026, 12, 24);
        p.seenPromotionItems = Dictionary<int, PromotionSeenData>(2, seen, 5, null);
        p.seenPromotionItemsCount = 9;
        p.countryCode = "FI";
        p.playfabID = p.countryCode;  // one string, referred to twice
        p.skipWithAd = 2;
        p.resetAdSkip = Utc(2026, 12, 28);
        p.FirstMatch = true;
        p.adNetworkId = 4;
        p.AIDifficulty = 15;
        p.firstTimeHockey = true;
        p.currentLeagueStars = 27;
        p.seasonStartDate = Unspecified(2026, 12, 1);
        p.lastSeenStars = 25;
        p.showLeagueOnBoarding = true;
        p.unclaimedReward = 1;
        p.shownYoutubeVideos = new List<string> { "https://example.invalid/v?a=1&b=\"2\"" };
        p.tickets = 6;
        p.finishedSeasonStars = Dictionary<int, int>(1, 30, 2, 41);
        p.AIDifficultyChallenges = 9;
        p.showStarOnboarding = true; p.showSuperstarOnboarding = true;
        p.challengesPlayedThisSeason = 12; p.challengesWonThisSeason = 8;
        p.shownPopupMessages = new List<string> { "bowl", "Ёлка", "🏆 cup" };
        var rival = new RedRival();
        rival.carId = 6; rival.starAmount = 40; rival.titleKey = "rival_tank"; rival.descriptionKey = null;
        rival.defeated = true; rival.defeatShown = false;
        p.redRivals = new RedRival[] { rival, null, new RedRival() };
        p.LadderOnboardingShown = true;
        p.shownEveryplayVideos = new List<string>();
        p.currentLanguage = -1;
        p.starterPackStartDate = Local(2026, 3, 29);
        p.newTicketsSent = Dictionary<string, string>("friend", "2026-12-01", "other", null);
        p.giftsGotten = Dictionary<string, int>("friend", 2);
        p.newLastTicketGot = Dictionary<string, string>();
        p.hasLoggedInToFacebook = true; p.hasLoggedOutOfFacebook = true; p.hasWatchedReplay = true;
        p.useSmallStarterPack = 1;
        p.starterPackBought = true; p.ClickedOnUpgradePreview = true; p.showThemeTutorial = true;
        p.useAlternativeControlsFor1P = true;
        p.purchaseReceipts = new List<string> { "receipt\t1\nline two", "\\back\\slash" };
        p.pushNotificationPermissionAsked = true; p.basketballPackBought = true;
        p.basketballPackStartDate = Utc(2020, 2, 29);
        p.pushNotificationTurnedDown = DateTime.MaxValue;
        p.TicketsSent = 3;
        p.currentKoth = 13;
        p.currentKothScore = 77;
        p.kothHighScores = Dictionary<int, int>(0, 12, 13, 99);
        // The hour an autumn clock change repeats, in the zone the generator runs in.
        p.currentKothTime = new DateTime(2026, 10, 25, 2, 30, 0, DateTimeKind.Local);
        p.kothTickets = true; p.kothCoins = true; p.kothUpgradePoints = true;
        p.notificationIDs = Dictionary<string, int>("Any", 1, "Challenge", 2, "Season", 3, "DailyTrial", 4);
        p.notificationStatus = Dictionary<string, int>("Any", 0);
        p.characterPack1Bought = true;
        p.characterPack1StartDate = Local(2026, 1, 2);
        p.lastFreePrizeGiven = Utc(2026, 12, 27);
        p.firstTimeInStore = true; p.characterZenkoBought = true;
        p.LastSelectedNode = Dictionary<string, int>("Football", 3, "Golf", 101);
        var node = new TreeNodeDataObject();
        node.Id = 3; node.DataId = 1003;
        node.NState = TreeNodeDataObject.NodeStateEnum.Inactive; node.NType = TreeNodeDataObject.NodeType.RewardNode;
        var done = new TreeNodeDataObject();
        done.Id = 1; done.DataId = 1001;
        done.NState = TreeNodeDataObject.NodeStateEnum.Done; done.NType = TreeNodeDataObject.NodeType.MissionNode;
        p.NodeStates = Dictionary<int, TreeNodeDataObject>(1, done, 3, node);
        var played = new MissionDataObject();
        played.MissionState = MissionDataObject.MissionStateEnum.Star3;
        p.MissionStates = Dictionary<int, MissionDataObject>(1001, played, 1002, new MissionDataObject());
        var claimed = new RewardDataObject();
        claimed.RewardState = RewardDataObject.RewardStateEnum.Claimed;
        p.RewardStates = Dictionary<int, RewardDataObject>(3, claimed);
        p.lastTicketGiven = Utc(2026, 12, 29);
        p.UnclaimedTickets = 2;
        p.CurrentBobbleheadIndex = 4;
        p.ShownBobbleheadMessages = Dictionary<int, int>(1, 1, 2, 5);
        p.FirstTimeFlowStarted = Unspecified(2017, 1, 1);
        p.FirstTimeFlowTimes = Dictionary<string, int>("Football", 0, "Icehockey", 24);
        p.FirstTimeFlowDone = true;
        p.CarouselTarget = "Football";
        p.MaxTicketsBought20 = true;
        var sku = new SKUDataObject();
        sku._SKU = "sku_refresh_tickets"; sku._Amount = 2;
        p.PurchasedProducts = new SKUDataObject[] { sku };
        p.MaxTickets = 10;
        p.seenCars = new List<int> { 5, 6, 1 };
        p.TimedBundleSeen = Dictionary<string, DateTime>("starter", Local(2026, 6, 15), "never", DateTime.MinValue);
        var formula = Outfit(CarID.formula, "", "RedformulaSkin", "DefaultformulaSkin", "UpgradedformulaSkin");
        p.CustomOutfits = Dictionary<string, KeltoCustomOutfit>(
            "formulaP1", formula, "formulaP2", formula,  // one outfit, referred to twice
            "zenkoP1", Outfit(CarID.zenko, "zenkoSkin", "DefaultzenkoSkin", "DefaultzenkoSkin", "DefaultzenkoSkin"));
        p.UnlockedParts = Set("RedformulaSkinHelmet", "DefaultformulaSkinCar");
        p.pendingCoins = 250;
        p.superSoccerStreak = 4;
        p.starterPackSpecialOfferShown = true;
        p.firstWinOfTheDayClaimed = Local(2026, 12, 28);
        p.pendingNotices = new List<string> { "new_season_started" };
        p.seasonPrizePoints = Dictionary<string, int>("preseason8", 1500);
        p.tiersOpened = Dictionary<int, string>(0, "preseason8", 1, null);
        p.prizesGiven = Dictionary<string, string>("preseason8_0", "coins");
        p.freeSpins = 2;
        var matches = new List<TournamentMatchData>();
        for (int i = 0; i < 31; ++i) {
            var match = new TournamentMatchData();
            match.MatchID = i; match.NextMatch = i < 30 ? 16 + i / 2 : -1;
            match.LeftQualifyingMatch = i >= 16 ? 2 * (i - 16) : -1;
            match.RightQualifyingMatch = i >= 16 ? 2 * (i - 16) + 1 : -1;
            match.Round = i < 16 ? 0 : i < 24 ? 1 : i < 28 ? 2 : i < 30 ? 3 : 4;
            match.HomePlayer = i < 16 ? 2 * i : -1; match.AwayPlayer = i < 16 ? 2 * i + 1 : -1;
            match.Winner = i < 16 ? 2 * i : -1;
            matches.Add(match);
        }
        p.tournamentMatchData = matches.ToArray();
        var players = new List<TournamentPlayerData>();
        for (int i = 0; i < 32; ++i) {
            var player = new TournamentPlayerData();
            player.TournamentPlayerID = i; player.TournamentPlayerName = i == 0 ? "Sinä" : "Bot " + i;
            player.TournamentPlayerType = i == 0 ? 0 : 1; player.PlayerIconID = i % 14; player.PlayerColorID = i % 6;
            players.Add(player);
        }
        p.tournamentPlayerData = players.ToArray();
        p.tournamentRound = 1;
        p.pendingTournamentMatchResult = 2;
        p.energy = 3;
        p.maxEnergy = 5;
        p.lastEnergyGiven = Local(2026, 12, 29);
        p.AIDifficultyTournament = 6;
        var kstats = new KeltoStatistics();
        kstats.seasonRank = Dictionary<string, int>("preseason8", 3);
        kstats.seasonWins = Dictionary<string, int>("preseason8", 11);
        kstats.seasonTrophies = Dictionary<string, int>();
        kstats.TotalTournamentRoundsWon = Dictionary<int, int>(0, 5, 1, 3);
        kstats.TotalTournamentRoundsStarted = Dictionary<int, int>(0, 6);
        kstats.TotalTournamentRoundsLost = Dictionary<int, int>(1, 1);
        kstats.TotalTournamentsWon = 1;
        kstats.CurrentTournamentRoundsWon = Dictionary<int, int>(0, 1);
        kstats.CurrentTournamentRoundsStarted = Dictionary<int, int>(0, 1, 1, 1);
        kstats.CurrentTournamentRoundsLost = Dictionary<int, int>();
        kstats.CurrentTournamentsWon = 0;
        kstats.BoostersGained = Dictionary<string, int>("energy", 2);
        p.KeltoStatistics = kstats;
        p.BoosterTimes = Dictionary<string, DateTime>("energy", Utc(2026, 12, 29));
        p.ActiveBoosters = Dictionary<string, int>("energy", 30);
        p.LastChanceUsed = 1;
        p.CompletedTutorials = Set("SuperSoccerTournamentTutorial");
        p.sessionNumber = 57;
        p.FlagVariables = Dictionary<string, bool>("soundOn", true, "seenIntro", false);
        p.StringVariables = Dictionary<string, string>("lastArena", "52", "empty", "", "none", null);
        p.IntVariables = Dictionary<string, int>("min", int.MinValue, "max", int.MaxValue);
        return p;
    }

    // Collections of thousands and long texts, well inside what a save may hold.
    static PlayerDataObject Large() {
        PlayerDataObject p = Full();
        p.IntVariables = new SerializableDictionary<string, int>();
        for (int i = 0; i < 1500; ++i) p.IntVariables.Add("key_" + i + "_ключ", i * 7919 - 1000000);
        p.seenCars = new List<int>();
        for (int i = 0; i < 5000; ++i) p.seenCars.Add(i % 14 + 1);
        p.shownYoutubeVideos = new List<string>();
        for (int i = 0; i < 1000; ++i) p.shownYoutubeVideos.Add(i % 10 == 0 ? null : "video-" + i);
        p.playerIdString = new string('夏', 20000) + "end";
        p.UnlockedParts = new SerializableSet<string>();
        for (int i = 0; i < 1000; ++i) p.UnlockedParts.Add("Set" + i + "SkinCar");
        return p;
    }
}
