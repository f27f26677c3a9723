#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/catalogue_entries.h"
#include "core/game/game_services.h"
#include "core/game/match_settings.h"
#include "core/game/special_event_type.h"
#include "core/game_mode.h"
#include "core/kelto_type.h"
#include "core/scenes/menu_ids.h"
#include "core/utilities/singleton_base.h"
#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"

namespace kelto {

class SaveLifeCycle;
class StoredSettings;
struct PlayerDataObject;
class KothChallengeManager;
struct DailyKothChallenge;
class Template;
struct RoundSettings;
struct ThumbnailRequest;

/// Profile variables that the game names by enum rather than by text; the member's name is the key.
namespace DatabaseVariables {
enum class VariableFlag { SuperSoccerOnly = 0 };
enum class VariableString { OpponentName = 0, OpponentSkin = 1 };
}  // namespace DatabaseVariables

enum class ItemType { Car = 0, Level = 1, Helmet = 2 };
enum class AchievementConditionType {
    GamesPlayed1PScore = 0,
    GamesPlayed2PScore = 1,
    FlawlessVictories = 2,
    Nemesis = 3,
    MissionsCompleted = 4,
    Mission = 5,
    Free = 6
};

/// The centre of the game: the player's profile, the match being set up and the state that menus and matches share.
class GameManager : public SingletonBase<GameManager>, public GameServices {
public:
    using MatchSettings = kelto::MatchSettings;
    enum class MultiplayerMode { Normal = 0, Football = 1 };
    struct MultiplayerSettings {
        bool isHost = false;
        int hostID = 0;
        MultiplayerMode multiplayerMode = MultiplayerMode::Normal;
    };
    /// What the store page says of the newest version.
    struct VKStoreInfo {
        std::string currentStoreVersion;
        bool updateAvailable = false;
    };
    enum class Scenes { Main = 0, Menu = 1 };
    enum class GameType { OneVSOne = 0, TwoVSTwo = 1, Mission = 2 };

    static void Describe(Type<GameManager>& type);
    GameManager();
    ~GameManager() override;

    /// Its step of the start-up: the catalogues, the profile, the stored settings and the background checks.
    Routine Init();

    /// The profile; present from `Init` on. Asking before is the caller's error.
    PlayerDataObject& PlayerData();
    /// The running game's profile, or none while there is no game manager or no profile yet.
    static PlayerDataObject* Profile();
    const PlayerDataObject& PlayerData() const;
    bool HasProfile() const { return _save != nullptr; }
    /// Writes the profile at once; for changes that must not wait for the writer.
    bool SaveGameNow();
    /// Replaces the profile by a new default one, whose making asks for a save.
    void ClearPlayerData();

    /// Writes the seven settings keys that do not exist yet; existing values are never changed.
    static void InitSettings(StoredSettings& settings);
    /// Takes a profile past the onboarding phases and opens the sport cards at once.
    void SkipFirstTimeFlow();
    /// The default unlock hours of the sport cards, when the profile has none; the carousel starts at football.
    void SetDefaultFTFCardOrder();

    // The trusted time (ticks), or the unset time 0 when none is known; and the same falling back to the device.
    DateTicks GetServerTime() const;
    DateTicks GetServerOrDeviceTime() const;
    bool TimeManagerAvailable() const;

    // Profile variables by text key or by enum; an absent key reads as false, none or 0, every set requests a save.
    bool GetFlag(std::string_view key) const override;
    void SetFlag(std::string_view key, bool value) override;
    std::optional<std::string> GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    bool GetFlag(DatabaseVariables::VariableFlag key) const;
    void SetFlag(DatabaseVariables::VariableFlag key, bool value);
    std::optional<std::string> GetString(DatabaseVariables::VariableString key) const;
    void SetString(DatabaseVariables::VariableString key, std::string_view value);

    /// Only raises the save request; the writer performs it within half a second.
    void SaveGame() override;
    bool SaveRequested() const;

    // What the core services ask of the game manager.
    bool FirstRun() const override { return _firstRun; }
    bool FirstTimeFlowDone() const override;
    void SetTestGroup(TestGroup group) override { _testGroup = group; }
    TestGroup GetTestGroup() const { return _testGroup; }
    void SetLoadingSocial(bool loading) override { loadingSocial = loading; }
    bool IsOnline() const override { return isOnline; }
    int CurrentLanguage() const override;
    void SetCurrentLanguage(int language) override;
    DateTicks NetworkDateTimeReference() const override;
    int64_t ProcessorTimeReference() const override;
    void SetTimeReference(DateTicks networkTime, int64_t uptimeMs) override;
    GameMode MatchGameMode() const override { return matchSettings.gameMode; }
    bool MatchDemoMode() const override { return matchSettings.demoMode; }
    int CurrentSeasonRoundsWon() const override;
    bool AnyBoosterActive() const override;

    // Screen shape: a ratio of width to height of at most this is a tablet's.
    static constexpr float TabletRatio = 1.4f;
    static bool IsTabletResolution(int width, int height);
    /// The reference resolution that the canvases of that screen use.
    static Vec2 CanvasSizeFor(int width, int height);

    int ActiveLevel() const { return _activeLevel; }
    int ActiveP1Car() const { return _activeP1Car; }
    int ActiveP2Car() const { return _activeP2Car; }
    void SetActiveLevel(int id) { _activeLevel = id; }
    void SetActiveP1Car(int id) { _activeP1Car = id; }
    void SetActiveP2Car(int id) { _activeP2Car = id; }
    /// A new copy of the mascot's template; none when content names none.
    SceneObject* CreateBobbleHead() const;
    /// A new round's settings with their first values, every time.
    RoundSettings GetCurrentRoundSettings() const;
    /// The first day of the first season (a Monday) and a season's length.
    DateTicks LeagueSystemStartDate() const;
    int SeasonLength() const { return SeasonLengthInDays; }
    /// The daily king-of-the-hill challenge, initialised on the first call; needs the profile.
    KothChallengeManager& kothChallengeManager();
    /// Today's challenge, for the match and its overlay; none without a profile.
    const DailyKothChallenge* KothChallenge();
    /// Whether the run that has just ended earned rewards whose popup has not been confirmed yet.
    bool KothAwardPending();

    // The catalogues and what the player owns of them.
    void LoadData();
    /// None for an id the catalogue lacks.
    const CatalogueCar* GetCar(int carId) const;
    const CatalogueArena* GetLevel(int levelId) const;
    const CarCatalogueView& CarView() const { return *_carView; }
    std::set<int> GetAllUnlockableItems(ItemType type, UnlockedBy way) const;
    std::set<int> GetUnlockedItems(ItemType type, UnlockedBy way) const;
    std::set<int> GetLockedItems(ItemType type, UnlockedBy way) const;
    void AddItemToPlayersCollection(ItemType type, int itemID);
    static constexpr int CharacterPrice = 2000;  // coins, the same for every character
    static constexpr int LevelPrice = 1000;      // coins, the same for every arena
    bool BuyCharacter(int id);
    bool BuyLevel(int id);
    /// Room for more upgrades of the car with that id (from 1); 0 past the catalogue.
    int MissingUpgradePointsForCar(int id) const;
    /// An owned car that can take upgrades, and how many of `upgradesToGive` it can take; -1 when none can.
    int GetCharIdForUpgrades(int upgradesToGive, int& upgradesCanGive) const;
    bool CheckAchievementCondition(AchievementConditionType type, int itemToTestAgainst, int valueToAchieve) const;
    void GotIncomeFromSource(int income, const std::string& source);
    /// What every reward is multiplied by when paid.
    static int GetRewardMultiplier() { return 1; }

    // Checks that reach outside the device; each runs once a start, on its own.
    /// Sets `vkStoreInfo` when the store page names a newer version than this build.
    Routine CheckStoreForUpdates();
    /// The player's country: the stored one, else one service and then the other, each given `timeout` real seconds.
    Routine CheckGeoLocation(float timeout);
    /// Whether the stored country is in the consent region; true while it is unknown.
    static bool IsUserEUCitizen();
    bool ShouldShowCampaign(const std::string& campaignName) const;
    bool ShouldShowWhatsNewVideo() const { return false; }
    bool ShouldShowYoutubeVideo() const { return false; }
    bool ShouldShowEveryplayVideo() const { return false; }
    /// The drawing has no full-screen blur pass and no lit materials, so no device can have either.
    static bool DeviceCanHandleFullScreenBlur() { return false; }
    static bool DeviceCanHandleNormalMaps() { return false; }

    /// A new dressed model of a character in its car, at the origin, as the characters' skins make it
    /// (`GameHooks::thumbnail`); the caller places and destroys it.
    SceneObject* GetThumbnail(const ThumbnailRequest& request);
    /// Every component of the kind on `tr` and below it: `tr`'s own first, then each child's subtree in turn.
    template <class T>
    static std::vector<T*> GetAllComponentRecursively(SceneObject& tr) {
        std::vector<T*> found;
        for (const auto& component : tr.Components())
            if (auto* wanted = dynamic_cast<T*>(component.get())) found.push_back(wanted);
        for (SceneObject* child : tr.Children()) {
            auto below = GetAllComponentRecursively<T>(*child);
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }
    /// Destroys every child named "DefaultRenderer" below `tr`.
    static void RemoveAllDefaultRenderers(SceneObject& tr);

    /// Round-end slow motion for that many real seconds (0.3 s for 0 or less); ignored while one runs or too soon.
    void StartSloMo(float newSloMoTime);
    bool IsSloMoing() const { return _isSloMoing; }

    /// Lets the coin meter count up the last `coins` of the balance; the coins must be in the profile already.
    /// With `delayCoins` set, the count waits that long and the delay is used up.
    void PlayCoinMeter(int coins);

    // Application state.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    MatchSettings matchSettings;
    MultiplayerSettings multiplayerSettings;
    VKStoreInfo vkStoreInfo;
    GameMode selectedGameMode = GameMode::Classic;
    Scenes activeScene = Scenes::Main;
    GameType currentGameType = GameType::OneVSOne;
    int footballScore1 = 0, footballScore2 = 0;
    int matchLength = 3;  // goals to win
    int overrideMatchLength = 0;
    int numberOfCharacters = 4;
    int activeCharacter = 1;
    bool gameEnded = false, gameStarted = false, foundFlawless = false;
    bool firstTimeInMainMenu = false;
    bool firstTimeInMainMenuThisLaunch = true;
    bool GiveNewSportMission = false;
    bool newSaveFileAvailable = false;
    bool loadingSocial = false;
    bool isOnline = false;
    bool achievementsInit = false;
    bool hasBeenInit = false;
    bool skipAds = false;
    bool Player1Jumped = false, Player2Jumped = false;
    int missionThatWasPlayed = -1;
    int finishedNode = -1;
    std::vector<int> unlockableNodes;
    /// The screens of the next menu load, the last one showing; empty lets the menus choose by the onboarding phase.
    std::vector<Menus> initialMenuOrder;
    std::string activeTree = "test";
    int oldKothScore = -1;
    int normalMatchCounter = 0;
    int coinsAwardedFromMission = 0;
    float delayCoins = 0;  // seconds before the coin counter shows a gain
    /// The coin display of the screen showing; its "CoinsContainer"/"CoinCount" child counts the gains up.
    Ref<SceneObject> activeCoinMeter;
    /// Debug: a date that stands in for the clock; in use when day, month and year all differ from 1, 1, 2017.
    DateTicks currentTime = 0;
    DateTicks SessionPausedAt = 0;
    /// Campaign name to the country codes it runs in; nothing fills it, so every campaign is off.
    std::map<std::string, std::set<std::string>> activeCampaigns;
    std::string countryCode;
    SpecialEventType lastActiveEvent = SpecialEventType::None;  // of the card last chosen in the main menu
    KeltoType lastActiveKelto = KeltoType::Football;
    // Debug switches that the match scene and the item spawner read.
    bool suddenDeathDisabledInDebug = false, randomItemsDisabledInDebug = false, overrideSuddenDeathTimeInDebug = false;
    float suddenDeathTime = 0;  // seconds, while the override is on
    bool useTestLevel = false, CustomTime = false, FPSCounterOn = false;
    bool showPrizeInsteadOfShop = false;
    int currentDay = 1, currentMonth = 1, currentYear = 2017;  // the debug date's parts
    std::string CrosspromoTitle = "test", CrosspromoARTitle = "testAR";
    std::map<std::string, std::string> CrossPromoLinks;
    const Template* BobbleHeadPrefab = nullptr;
    static constexpr int SeasonLengthInDays = 7;
    /// Progress of a slow motion (0 to 1) to the share of the full speed lost; content sets it.
    AnimationCurve SlowmoEasing1 = AnimationCurve::Linear(0, 0, 1, 1);

private:
    void OnFrame() override;
    void OnDestroy() override;
    Routine SloMo(float duration);
    Routine AddCoinsDelayed(int coins, float time);
    void PlayCoins(int coins);
    int UpgradeRoom(int index) const;

    std::unique_ptr<SaveLifeCycle> _save;
    std::unique_ptr<CarCatalogueView> _carView;
    std::unique_ptr<KothChallengeManager> _kothChallengeManager;
    std::map<int, const CatalogueCar*> _carDictionary;
    std::map<int, const CatalogueArena*> _levelDictionary;
    bool _firstRun = false;
    bool _savingOn = false;  // there is a data folder to write to
    TestGroup _testGroup = TestGroup::ALL;
    int _activeLevel = 0, _activeP1Car = 0, _activeP2Car = 0;
    bool _isSloMoing = false;
    float _sloMoTime = 0.3f;      // seconds of a slow motion given no length
    double _lastSloMo = -1e9;     // game time of the last start
    float _sloMoCooldown = 0.1f;  // game seconds between two starts
};

}  // namespace kelto
