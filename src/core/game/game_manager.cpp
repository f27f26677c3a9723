/*
 * Brings up the profile and gives the rest of the game access to it. Init has to come first: it
 * creates the save life cycle, loads or makes a profile, installs this object as the current
 * GameServices and then sets hasBeenInit, which lets OnFrame work. The getters for stored values
 * answer a default while there is no save, whereas PlayerData and the setters for flags, strings
 * and ints need one. Those setters change the profile in memory and request a save. Answers from
 * the layers above come through GameHooks and DialogQueue, either of which may be unset.
 */
#include "core/game/game_manager.h"

#include "core/game_phase.h"

#include <fmt/format.h>

#include "core/current_bundle_version.h"
#include "core/events/analytics_reports.h"
#include "core/game/dialog_queue.h"
#include "core/game/game_hooks.h"
#include "core/game/koth_challenge_manager.h"
#include "core/game/player_settings.h"
#include "core/time/time_manager.h"
#include "engine/animation/animation_codecs.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/paths.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "save/records/round_settings.h"
#include "save/save_life_cycle.h"

namespace kelto {

KELTO_COMPONENT(GameManager);

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("matchLength", &GameManager::matchLength)
        .Field("numberOfCharacters", &GameManager::numberOfCharacters)
        .Field("SlowmoEasing1", &GameManager::SlowmoEasing1)
        .Field("BobbleHeadPrefab", &GameManager::BobbleHeadPrefab)
        .Field("suddenDeathDisabledInDebug", &GameManager::suddenDeathDisabledInDebug)
        .Field("randomItemsDisabledInDebug", &GameManager::randomItemsDisabledInDebug)
        .Field("overrideSuddenDeathTimeInDebug", &GameManager::overrideSuddenDeathTimeInDebug)
        .Field("suddenDeathTime", &GameManager::suddenDeathTime)
        .Operation("SkipFirstTimeFlow", &GameManager::SkipFirstTimeFlow);
}

namespace {

constexpr float GeoLocationTimeout = 20;  // real seconds for each service

// A resume after a longer pause than this starts a new session.
constexpr DateTicks NewSessionAfter = 2 * 60 * TicksPerSecond;

// The stored settings and their first values: 1 is on, -1 off.
constexpr std::pair<const char*, int> SettingDefaults[] = {
    {"MusicEnabled", 1},        {"SoundFXEnabled", 1},   {"RandomObjectsEnabled", 1}, {"ContinousMatchesEnabled", -1},
    {"SpecialBallsEnabled", 1}, {"UseNotifications", 1}, {"EveryplayEnabled", -1},
};

// The catalogue as the profile code asks for it.
class CatalogueView : public CarCatalogueView {
public:
    explicit CatalogueView(const std::map<int, const CatalogueCar*>& cars) : _cars(cars) {}
    int CarCount() const override { return static_cast<int>(_cars.size()); }
    std::string LocalizationKey(int carId) const override {
        auto found = _cars.find(carId);
        return found == _cars.end() ? std::string() : found->second->LocalizationKey();
    }
    // Takes a catalogue index, not the id that LocalizationKey takes: index 0 looks up id 1. An id
    // that is not in the map yields default levels. A walk over the indices below CarCount, as the
    // debug commands make it, reaches every car only if the ids run from 1 without gaps.
    MaxLevels MaxLevelsOf(int index) const override {
        auto found = _cars.find(index + 1);
        return found == _cars.end() ? MaxLevels{} : found->second->MaxLevels();
    }

private:
    // Refers to the manager's own map, so cars entered after construction are seen; the map has to
    // outlive the view.
    const std::map<int, const CatalogueCar*>& _cars;
};

}  // namespace

GameManager::GameManager()
    : _carView(std::make_unique<CatalogueView>(_carDictionary)) {}

GameManager::~GameManager() {
    // Only while this one is still installed: a later manager may have taken the place, and the
    // end of an earlier one must not remove it.
    if (GameServices::Current() == this) GameServices::SetCurrent(nullptr);
}

Routine GameManager::Init() {
    Log::Info("Game Manager Init");
    CrossPromoLinks.clear();
    activeScene = Scenes::Menu;
    multiplayerSettings = {};
    LoadData();

    SaveLifeCycle::Services services{_carView.get(), [] { return Time::Now(); },
                                     [](int low, int high) { return Random::Range(low, high + 1); }};
    const std::optional<std::filesystem::path> folder = Paths::DataFolder();
    // Made even without a data folder, with an empty path, so the code below can rely on _save;
    // _savingOn is what SaveGameNow, pausing and quitting test before they write.
    _save = std::make_unique<SaveLifeCycle>(folder.value_or(std::filesystem::path()), services);
    _savingOn = folder.has_value();
    if (_savingOn) {
        _save->LoadGame();
    } else {
        // Saving is off (the data folder said so once): a new profile for this run only, and no file is looked at.
        _save->CreateEmptyPlayerData();
        _save->FirstRun = _save->firstTimeInMainMenu = true;
        ++_save->PlayerData.sessionNumber;
    }
    // Copied once the profile is loaded or made; a later change of these flags in the save does
    // not reach the members here.
    _firstRun = _save->FirstRun;
    firstTimeInMainMenu = _save->firstTimeInMainMenu;
    GiveNewSportMission = _save->GiveNewSportMission;
    newSaveFileAvailable = _save->newSaveFileAvailable;
    // Comes after the profile exists, since whoever finds the services through Current may ask for
    // stored values at once.
    GameServices::SetCurrent(this);
    achievementsInit = false;
    _kothChallengeManager = std::make_unique<KothChallengeManager>(*this);

    InitSettings(PlayerSettings());
    Start(CheckGeoLocation(GeoLocationTimeout));
    // A desktop counts as on a local network, where the store check is cheap.
    Start(CheckStoreForUpdates());
    if (_savingOn) _save->StartWriter();
    // OnFrame uses _save without a test and relies on this flag, so it must not be set before the
    // save is made.
    hasBeenInit = true;
    co_await NextFrame();
}

// Makes the manager if it is asked for before Init has done so. Initialize runs at every access,
// so it has to stand repeated calls.
KothChallengeManager& GameManager::kothChallengeManager() {
    if (!_kothChallengeManager) _kothChallengeManager = std::make_unique<KothChallengeManager>(*this);
    _kothChallengeManager->Initialize();
    return *_kothChallengeManager;
}

// The profile is tested first, so without one no challenge manager is made or initialized.
const DailyKothChallenge* GameManager::KothChallenge() {
    return HasProfile() ? kothChallengeManager().GetKothChallenge() : nullptr;
}

// Reads the member directly, because the accessor would create and initialize the manager just to
// answer this. Any one of the three awards is enough.
bool GameManager::KothAwardPending() {
    if (!_kothChallengeManager) return false;
    const KothChallengeManager& koth = *_kothChallengeManager;
    return koth.AwardCoins || koth.AwardTickets || koth.AwardUpgradePoints;
}

// Null covers both a missing manager and a missing profile, so static callers need a single test.
PlayerDataObject* GameManager::Profile() {
    GameManager* game = Instance();
    return game && game->HasProfile() ? &game->PlayerData() : nullptr;
}

// Dereferences _save without a test, so it is valid only after Init has created it; Profile is the
// form that can answer null.
PlayerDataObject& GameManager::PlayerData() {
    return _save->PlayerData;
}

const PlayerDataObject& GameManager::PlayerData() const {
    return _save->PlayerData;
}

// False without a save or with saving off, and otherwise whatever the save answers.
bool GameManager::SaveGameNow() {
    return _save && _savingOn && _save->SaveGameNow();
}

void GameManager::SaveGame() {
    if (_save) _save->SaveGame();
}

bool GameManager::SaveRequested() const {
    return _save && _save->saveGameCalled;
}

void GameManager::InitSettings(StoredSettings& settings) {
    // Only absent keys are filled, so an earlier choice survives every start: a SoundFXEnabled
    // stored as -1 stays -1.
    for (const auto& [key, value] : SettingDefaults)
        if (!settings.HasKey(key)) settings.SetInt(key, value);
    settings.Save();
}

// Replaces any earlier table of card times, whereas SetDefaultFTFCardOrder keeps one that is
// there. Requests no save itself.
void GameManager::SkipFirstTimeFlow() {
    PlayerDataObject& p = PlayerData();
    p.gamePhase = GamePhase::SkippedFlow;
    p.FirstTimeFlowDone = true;
    p.FirstTimeFlowStarted = DateTime::LongPast();
    // Hours after the start at which each sport's card opens.
    p.FirstTimeFlowTimes.emplace();
    for (const auto& [sport, hours] : {std::pair{"Football", 0},
                                       {"AmericanFootball", 1},
                                       {"Volleyball", 2},
                                       {"Basketball", 3},
                                       {"Icehockey", 4},
                                       {"Golf", 5},
                                       {"MotorSports", 6}})
        p.FirstTimeFlowTimes->Add(sport, hours);
    p.CarouselTarget = "Football";
}

void GameManager::SetDefaultFTFCardOrder() {
    PlayerDataObject& p = PlayerData();
    // An existing table is kept, so the cards of a flow already under way do not move; the
    // carousel goes back to football in either case.
    if (!p.FirstTimeFlowTimes) {
        p.FirstTimeFlowTimes.emplace();
        // 92 for motorsports, not 96: players' cards have opened on this table since it shipped.
        for (const auto& [sport, hours] : {std::pair{"Football", 0},
                                           {"AmericanFootball", 24},
                                           {"Icehockey", 48},
                                           {"Volleyball", 72},
                                           {"MotorSports", 92},
                                           {"Golf", 120},
                                           {"Basketball", 144}})
            p.FirstTimeFlowTimes->Add(sport, hours);
    }
    p.CarouselTarget = "Football";
}

// Gives 0 without a time manager, which callers must not take for a real time.
DateTicks GameManager::GetServerTime() const {
    TimeManager* time = TimeManager::Instance();
    return time ? time->GetServerTime() : 0;
}

void GameManager::ClearPlayerData() {
    if (_save) _save->ClearPlayerData();
}

DateTicks GameManager::GetServerOrDeviceTime() const {
    if (IsDebugBuild()) {
        const CalendarTime debug = CalendarFromTicks(currentTime);
        if (debug.day != 1 && debug.month != 1 && debug.year != 2017) return currentTime;
    }
    TimeManager* time = TimeManager::Instance();
    // Without a time manager the device's local clock answers, where GetServerTime would give 0.
    return time ? time->GetServerOrDeviceTime() : Clock::LocalNow();
}

bool GameManager::TimeManagerAvailable() const {
    return TimeManager::Instance() != nullptr;
}

// No save, no dictionary, no entry and a stored false all read the same.
bool GameManager::GetFlag(std::string_view key) const {
    if (!_save || !PlayerData().FlagVariables) return false;
    const bool* found = PlayerData().FlagVariables->Find(std::string(key));
    return found && *found;
}

// The dictionary is made at the first write. A save is requested even when the value stays the
// same.
void GameManager::SetFlag(std::string_view key, bool value) {
    auto& flags = PlayerData().FlagVariables;
    if (!flags) flags.emplace();
    flags->Set(std::string(key), value);
    SaveGame();
}

// An absent key gives nullopt, which keeps it apart from a stored empty string.
std::optional<std::string> GameManager::GetString(std::string_view key) const {
    if (!_save || !PlayerData().StringVariables) return std::nullopt;
    const String* found = PlayerData().StringVariables->Find(std::string(key));
    if (!found) return std::nullopt;
    return *found;
}

void GameManager::SetString(std::string_view key, std::string_view value) {
    auto& strings = PlayerData().StringVariables;
    if (!strings) strings.emplace();
    strings->Set(std::string(key), std::string(value));
    SaveGame();
}

// An absent key reads as 0 and cannot be told from a stored 0.
int GameManager::GetInt(std::string_view key) const {
    if (!_save || !PlayerData().IntVariables) return 0;
    const int32_t* found = PlayerData().IntVariables->Find(std::string(key));
    return found ? *found : 0;
}

void GameManager::SetInt(std::string_view key, int value) {
    auto& ints = PlayerData().IntVariables;
    if (!ints) ints.emplace();
    ints->Set(std::string(key), value);
    SaveGame();
}

// The argument is not looked at: every member stands for the one key that the setter below uses
// too.
bool GameManager::GetFlag(DatabaseVariables::VariableFlag) const {
    return GetFlag("SuperSoccerOnly");
}

void GameManager::SetFlag(DatabaseVariables::VariableFlag, bool value) {
    SetFlag("SuperSoccerOnly", value);
}

namespace {
// Every member but OpponentName gets the second name, so a new member needs a case of its own or
// it would share that entry.
const char* NameOf(DatabaseVariables::VariableString key) {
    return key == DatabaseVariables::VariableString::OpponentName ? "OpponentName" : "OpponentSkin";
}
}  // namespace

std::optional<std::string> GameManager::GetString(DatabaseVariables::VariableString key) const {
    return GetString(NameOf(key));
}

void GameManager::SetString(DatabaseVariables::VariableString key, std::string_view value) {
    SetString(NameOf(key), value);
}

bool GameManager::FirstTimeFlowDone() const {
    return _save && PlayerData().FirstTimeFlowDone;
}

int GameManager::CurrentLanguage() const {
    return _save ? PlayerData().currentLanguage : -1;
}

// Ignored while there is no save, unlike SetFlag, which needs one.
void GameManager::SetCurrentLanguage(int language) {
    if (!_save) return;
    PlayerData().currentLanguage = language;
    SaveGame();
}

DateTicks GameManager::NetworkDateTimeReference() const {
    return _save ? PlayerData().networkDateTimeReference.ticks : 0;
}

int64_t GameManager::ProcessorTimeReference() const {
    return _save ? PlayerData().processorTimeReference : 0;
}

// Requests no save, unlike SetCurrentLanguage: both values change in memory and wait for a save
// asked for elsewhere.
void GameManager::SetTimeReference(DateTicks networkTime, int64_t uptimeMs) {
    if (!_save) return;
    PlayerData().networkDateTimeReference = DateTime{networkTime, DateTime::Kind::Local};
    PlayerData().processorTimeReference = uptimeMs;
}

int GameManager::CurrentSeasonRoundsWon() const {
    return GameHooks::currentSeasonRoundsWon ? GameHooks::currentSeasonRoundsWon() : 0;
}

bool GameManager::AnyBoosterActive() const {
    return GameHooks::anyBoosterActive && GameHooks::anyBoosterActive();
}

// The casts keep the fraction: 1024 by 768 gives 1.33, not the 1 of integer division. A height of
// 0 or less counts as no tablet and is never divided by.
bool GameManager::IsTabletResolution(int width, int height) {
    return height > 0 && static_cast<float>(width) / static_cast<float>(height) <= TabletRatio;
}

// The tablet canvas of 408 by 306 is exactly 4:3; the other, 454 by 255, is close to 16:9.
Vec2 GameManager::CanvasSizeFor(int width, int height) {
    return IsTabletResolution(width, height) ? Vec2{408, 306} : Vec2{454, 255};
}

SceneObject* GameManager::CreateBobbleHead() const {
    return BobbleHeadPrefab ? &Assets::Instantiate(*BobbleHeadPrefab) : nullptr;
}

RoundSettings GameManager::GetCurrentRoundSettings() const {
    return RoundSettings();
}

// The optional is dereferenced without a test, which holds because the constant is a real calendar
// day.
DateTicks GameManager::LeagueSystemStartDate() const {
    return *TicksFromCalendar({2016, 12, 26});
}

void GameManager::OnFrame() {
    if (!hasBeenInit) return;
    // Until a dialog can show it, the flag stays for the main menu to read.
    DialogQueue* dialogs = DialogQueue::Current();
    if (vkStoreInfo.updateAvailable && dialogs) {
        // Cleared before the dialog is queued, so one finding gives one dialog and not one every
        // frame.
        vkStoreInfo.updateAvailable = false;
        dialogs->UpdateAvailable(
            fmt::format("{} \u2192 {}", CurrentBundleVersion::version, vkStoreInfo.currentStoreVersion));
    }
    // Without a time manager isOnline keeps its last value.
    if (TimeManager* time = TimeManager::Instance()) isOnline = time->IsOnline();
    // Unscaled time, so the save's timing runs on while the game is slowed or stopped.
    _save->Tick(Time::UnscaledDelta());
}

void GameManager::OnApplicationPause(bool paused) {
    if (!_save) return;
    if (paused) {
        SessionPausedAt = GetServerOrDeviceTime();
        CoinFlow& flow = CoinFlow::Current();
        AnalyticsReports::Event("Session Spending", {"Session"}, {{"value", std::to_string(flow.analyticsSpending)}});
        AnalyticsReports::Event("Session Income", {"Session"}, {{"value", std::to_string(flow.analyticsIncome)}});
        // Zeroed after the report, so the next pause reports only what came since: 50 spent before
        // this pause and 20 after it are reported as 50, then 20.
        flow.analyticsSpending = 0;
        flow.analyticsIncome = 0;
        // A paused application may never come back.
        if (_savingOn) _save->OnApplicationPause(true);
    } else if (GetServerOrDeviceTime() - SessionPausedAt > NewSessionAfter) {
        // The limit is 120 seconds and the test is strict: after 90 or exactly 120 seconds away
        // the session goes on, after 121 a new one is counted.
        ++PlayerData().sessionNumber;
    }
}

void GameManager::OnApplicationQuit() {
    Log::Info("Application quitting");
    Log::Info(fmt::format("session time: {} seconds", Time::RealNow()));
    // The writer would never get another frame: write now.
    if (_save && _savingOn) _save->OnApplicationQuit();
}

void GameManager::OnDestroy() {
    Log::Info("Game manager is destroyed!");
}

// Null when no hook is plugged in, so callers have to expect a character without a model.
SceneObject* GameManager::GetThumbnail(const ThumbnailRequest& request) {
    return GameHooks::thumbnail ? GameHooks::thumbnail(request) : nullptr;
}

// Works down the tree: at most one direct child of that name is destroyed at each level, then
// every child is searched the same way.
void GameManager::RemoveAllDefaultRenderers(SceneObject& tr) {
    for (SceneObject* child : tr.Children())
        if (child->Name() == "DefaultRenderer") {
            SceneObject::Destroy(*child);
            // Leaves the loop at once, because destroying a child may change the list being
            // walked.
            break;
        }
    for (SceneObject* child : tr.Children()) RemoveAllDefaultRenderers(*child);
}

}  // namespace kelto
