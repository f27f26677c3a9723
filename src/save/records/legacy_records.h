#pragma once
// Records of an older mission and daily-challenge design. The profile still holds two of them, always none in
// what the game writes; older saves may carry them, so the reader knows them all.
#include <cstdint>
#include <functional>
#include <string>

#include "core/game_mode.h"
#include "save/box.h"
#include "save/date_time.h"
#include "save/records/progress_records.h"
#include "save/records/round_settings.h"
#include "save/saved_types.h"
#include "save/serializable_set.h"

namespace kelto {

template <class R>
class RecordType;

/// The platform's list of objects. The legacy pools hold ids only, so that is all it keeps.
struct UntypedList {
    std::vector<std::optional<int32_t>> items;
    bool operator==(const UntypedList&) const = default;
};

enum class MissionPoolType : int32_t {
    Classic = 0,
    Aliens = 1,
    Motordrome = 2,
    Halloween = 3,
    Christmas = 4,
    Dinosaurs = 5
};
enum class KeltoMissionTags : int32_t {
    Football = 0,
    IceHockey = 1,
    AnySport = 2,
    AmericanFootball = 3,
    Golf = 4,
    Basketball = 5,
    Motorsports = 6,
};

struct Mission {
    enum class EndConditionType : int32_t {
        AllWinConditions = 0,
        AllLossConditions = 1,
        AllConditions = 2,
        WinRounds = 3,
        LoseRounds = 4,
        WinGames = 5,
        LoseGames = 6,
        CollectItems = 7,
        KothScore = 8,
        KillBoss = 9,
        KillSpecificEnemy = 10,
        SmashHelmets = 11,
        HeadShots = 12,
        WaterKills = 13,
        SawbladeKills = 14,
        FlawlessVictories = 15,
        CompleteMissions = 16,
        LoseItems = 17,
        FootballGoals = 18,
        FootballOpponentGoals = 19,
        FootballWinMatches = 20,
        FootballLostMatches = 21,
        FootballFlawlessVictory = 22,
        ProtectGoal = 23,
        Survive = 24,
    };
    enum class MissionSettingType : int32_t {
        XVsX = 0,
        SuddenDeathImmediately = 1,
        OneVsX = 2,
        ScaleBalls = 3,
        ScaleCars = 4,
        SpecialBall = 5,
        CertainCarForYou = 6,
        CertainCarForEnemy = 7,
        ScaleCarForYou = 8,
        ScaleCarForEnemy = 9,
        XVsY = 10,
        Timed = 11,
        Level = 12,
        GoalsAreCollectItems = 13,
        WinAfterTime = 14,
        LoseAfterTime = 15,
        LoseIfOpponentScores = 16,
        Solo = 17,
        FallingMeansLosing = 18,
        Wrestling = 19,
    };
    enum class RewardType : int32_t {
        Coins = 0,
        Car = 1,
        Level = 2,
        Helmet = 3,
        Keys = 4,
        BossAchievement = 5,
        UpgradePoints = 6
    };

    struct EndCondition {
        static constexpr const char* SavedName = "Serializer.Mission+EndCondition";
        static void Describe(RecordType<EndCondition>& type);
        EndCondition() = default;
        explicit EndCondition(Blank) : victoryCondition(false) {}
        bool operator==(const EndCondition&) const = default;

        bool victoryCondition = true;
        int32_t amountComplete = 0;
        int32_t amountRequired = 0;
        EndConditionType type{};
    };
    struct MissionSetting {
        static constexpr const char* SavedName = "Serializer.Mission+MissionSetting";
        static void Describe(RecordType<MissionSetting>& type);
        MissionSetting() = default;
        explicit MissionSetting(Blank) {}
        bool operator==(const MissionSetting&) const = default;

        String param;
        MissionSettingType type{};
    };
    struct Reward {
        static constexpr const char* SavedName = "Serializer.Mission+Reward";
        static void Describe(RecordType<Reward>& type);
        Reward() = default;
        explicit Reward(Blank) {}
        bool operator==(const Reward&) const = default;

        RewardType type{};
        int32_t value = 0;
        int32_t characterId = 0;
    };

    static constexpr const char* SavedName = "Serializer.Mission";
    static void Describe(RecordType<Mission>& type);
    Mission() = default;
    explicit Mission(Blank) {}
    bool operator==(const Mission&) const = default;

    bool active = false;
    bool allowsHighScore = false;
    int32_t id = 0;
    int32_t players = 0;
    GameMode gameMode{};
    String missionName;
    String missionDescription;
    Array<String> missionDescriptionReplaceStrings;
    std::optional<UntypedList> carPoolP1;
    std::optional<UntypedList> carPoolP2;
    std::optional<UntypedList> alternativeCarPoolP2;
    bool useAlternativeCarPool = false;
    float customSpawnInterval = 0;
    bool useCustomSpawnInterval = false;
    bool summonP2CarsAndHelmetsInOrder = false;
    int32_t p2PoolIndex = 0;
    std::optional<UntypedList> helmetPoolP1;
    std::optional<UntypedList> helmetPoolP2;
    bool useInvisibleHelmetForP1 = false;
    bool useInvisibleHelmetForP2 = false;
    int32_t specificCarToKill = 0;
    int32_t specificHelmetToKill = 0;
    std::optional<UntypedList> levelPool;
    Array<Box<EndCondition>> endConditions;
    Array<Box<Reward>> rewards;
    bool rewardCollected = false;
    bool resetOnFail = false;
    bool completed = false;
    bool victoryScreenShown = false;
    bool victoryPopUpShown = false;
    bool useImmuneHelmetP1 = false;
    bool useImmuneHelmetP2 = false;
    String musicFile;
    Box<RoundSettings> roundSettingsOverride;
    MissionPoolType poolId{};
    Array<String> collectableLayouts;
    String collectableObject;
    bool collectablesSpawnInOrder = false;
    std::optional<StoredCallback> instantiationAction;
    bool epic = false;
    Box<Mission> hardcoreVersion;
    bool firstCompletion = false;  // not saved
    int32_t dayOffset = 0;

    /// A new mission, handed to `action` to fill.
    static Mission MissionWithAction(const std::function<void(Mission&)>& action);
    /// A copy whose unsaved fields start afresh, as a saved and read mission would.
    Mission instantiatedMission() const;
    Box<Mission> instantiatedHardcoreMission() const;
    /// Every condition back to nothing, and the alternative pool and spawn interval off.
    void Reset();
    int CoinRewardAmount() const;
    /// A quarter of the coins, rounded up to a multiple of 5.
    int CoinRewardAmountForCompletedMission() const;
    int KeyRewardAmount() const;
    /// A character, an arena or a helmet among the rewards.
    bool HasGiftReward() const;
    /// The conditions of that type (or group of types) reach at least `amount`, or grow by it; a victory condition
    /// that is met completes the mission, a loss condition resets it when the mission says so.
    void SetConditionTypeUpTo(EndConditionType type, int amount);
    void IncreaseConditionTypeBy(EndConditionType type, int amount);
    /// Completed once every victory condition is met and no loss condition is.
    void Complete();
    bool Failed() const;

private:
    Mission SavedCopy() const;
    void UpdateConditions(EndConditionType type, int amount, bool upTo);
};

struct DailyChallenge {
    static constexpr const char* SavedName = "Serializer.DailyChallenge";
    static void Describe(RecordType<DailyChallenge>& type);
    DailyChallenge() = default;
    explicit DailyChallenge(Blank) : p2AIOn(false) {}
    bool operator==(const DailyChallenge&) const = default;

    DateTime deadline;
    bool completed = false;
    String descriptionKey;
    Array<String> descriptionReplaceStrings;
    int32_t requirement = 0;
    int32_t status = 0;
    int32_t itemId1 = 0;
    int32_t itemId2 = 0;
    bool p1AIOn = false;
    bool p2AIOn = true;
    int32_t requiredArenaID = 0;
    int32_t requiredP1CarID = 0;
    int32_t requiredP2CarID = 0;
    bool allowMission = false;
    Array<Box<Mission::Reward>> rewards;
    Array<Box<Mission::EndCondition>> endConditions;
    std::optional<StoredCallback> instantiationAction;
    std::optional<StoredCallback> allowed;
    int32_t completedChallengesRequired = 0;
    bool shootingCarRequired = false;

    static DailyChallenge ChallengeWithAction(const std::function<void(DailyChallenge&)>& action);
    /// A copy on which its stored callback has run, the callback then cleared from the copy.
    DailyChallenge instantiatedChallenge() const;
    /// "descriptionKey%p1%p2%arena".
    std::string IdKey() const;
    // The older design's rewards and rules are gone: these answer nothing and change nothing.
    int CoinRewardAmount() const { return 0; }
    int UpgradeRewardAward() const { return 0; }
    bool RequirementsMatched() const { return false; }
    void SetConditionTypeUpTo(Mission::EndConditionType, int) {}
    void IncreaseConditionTypeBy(Mission::EndConditionType, int) {}
    void Reset() {}
    void Complete() {}
};

struct DailyKeltoChallenge {
    static constexpr const char* SavedName = "Serializer.DailyKeltoChallenge";
    static void Describe(RecordType<DailyKeltoChallenge>& type);
    DailyKeltoChallenge() = default;
    explicit DailyKeltoChallenge(Blank) {}
    bool operator==(const DailyKeltoChallenge&) const = default;

    int32_t id = 0;
    int32_t requirement = 0;
    String titleKey;
    Array<String> titleReplaceStrings;
    int32_t status = 0;
    Array<Box<Mission::Reward>> rewards;
    Array<Box<Mission::EndCondition>> endConditions;
    Array<Box<Mission::MissionSetting>> missionSettings;
    String descriptionKey;
    Array<String> descriptionReplaceStrings;
    Array<Box<KeltoMissionRequirement>> requirements;
    Array<KeltoMissionTags> tags;
    bool isRedRivalChallenge = false;
    std::optional<StoredCallback> instantiationAction;
    std::optional<StoredCallback> allowed;

    static DailyKeltoChallenge ChallengeWithAction(const std::function<void(DailyKeltoChallenge&)>& action);
    DailyKeltoChallenge instantiatedChallenge() const;
    std::string IdKey() const;
    // As for the older daily challenge: nothing to answer or change.
    int UpgradeRewardAward() const { return 0; }
    int CoinRewardAward() const { return 0; }
    void IncreaseConditionTypeBy(Mission::EndConditionType, int) {}
    void Reset() {}
    void Complete() {}
};

/// What the daily-reward check lays out when a reward is due: the calendar of days.
class DailyRewardLayout {
public:
    virtual ~DailyRewardLayout() = default;
    /// `day` counts the days in a row from 1; `nextRewardTime` is when the next one falls due.
    virtual void Init(int day, DateTime nextRewardTime) = 0;
};

struct DailyReward {
    static constexpr const char* SavedName = "Serializer.DailyReward";
    static void Describe(RecordType<DailyReward>& type);
    DailyReward() = default;
    explicit DailyReward(Blank) {}
    bool operator==(const DailyReward&) const = default;

    /// The check of a visit: when the next reward is due, moves it to the next midnight, counts the days in a row
    /// on (from 1 again after a missed day), lays `popup` out with the count and answers it; otherwise nothing.
    /// Nothing at all on the first run. Asks for a save in both cases.
    DailyRewardLayout* TryGetDailyRewardPopup(DailyRewardLayout* popup);
    /// The count's step at `now` (local ticks since year 1): true when a reward was due and the count moved on.
    bool CheckDay(int64_t now);

    int32_t consecutiveDays = 0;
    DateTime previousRewardDate;
    DateTime nextRewardTime;
};

/// A pool of legacy missions; only its first ten fields are saved.
struct MissionPool {
    static constexpr const char* SavedName = "Serializer.MissionPool";
    static void Describe(RecordType<MissionPool>& type);
    MissionPool() = default;
    explicit MissionPool(Blank) : missionsUnlocked(0), hardcoreMissionsUnlocked(0) {}
    bool operator==(const MissionPool&) const = default;

    MissionPoolType id{};
    Box<Mission> activeMission;
    int32_t missionsCompleted = 0;
    int32_t missionsUntilBoss = 0;
    List<int32_t> usedMissionIds;
    bool lockOpened = false;
    int32_t bossMissionsWon = 0;
    std::optional<SerializableSet<int32_t>> finishedMissionIds;
    int32_t missionsUnlocked = 1;
    int32_t hardcoreMissionsUnlocked = 1;

    /// A new pool (both unlock counts 1), handed to `action` to fill.
    static MissionPool PoolWithAction(const std::function<void(MissionPool&)>& action);
};

template <>
struct SavedEnumName<MissionPoolType> {
    static constexpr const char* value = "Serializer.MissionPoolType";
};
template <>
struct SavedEnumName<KeltoMissionTags> {
    static constexpr const char* value = "Serializer.KeltoMissionTags";
};
template <>
struct SavedEnumName<Mission::EndConditionType> {
    static constexpr const char* value = "Serializer.Mission+EndConditionType";
};
template <>
struct SavedEnumName<Mission::MissionSettingType> {
    static constexpr const char* value = "Serializer.Mission+MissionSettingType";
};
template <>
struct SavedEnumName<Mission::RewardType> {
    static constexpr const char* value = "Serializer.Mission+RewardType";
};

}  // namespace kelto
