/*
 * Runs the main menu's screen: it lays out the buttons by the profile's gamePhase, offers the
 * update and the daily spin, and starts matches from the button handlers. WillEnterMenu sets the
 * layout, DidEnterMenu then opens popups, and WillExitMenu hides the promotion figure. Handlers
 * either write the match settings and move on to another menu or, for the first match and the
 * daily challenge, load the game scene directly. The challenge goes from OnClickKingOfTheHill
 * through LaunchKoth to StartKoth, which fetch the game anew because popups may wait for the
 * player in between.
 */
#include "tournament/koth/main_menu.h"

#include <fmt/format.h>

#include <map>

#include "characters/mascot/bobblehead_controller.h"
#include "core/current_bundle_version.h"
#include "core/data/global_constants.h"
#include "core/game/daily_koth_challenge.h"
#include "core/game/game_manager.h"
#include "core/game/koth_challenge_manager.h"
#include "core/game/resource_manager.h"
#include "core/localization/localization_manager.h"
#include "core/quality/quality_settings_manager.h"
#include "core/remote/event_dates.h"
#include "core/remote/nobrecht_remote_settings_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/app/application.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/platform/links.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "menus/dialogs/popup.h"
#include "menus/screens/menu_handler.h"
#include "progression/statistics/kelto_achievement_manager.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_manager.h"
#include "ui/buttons/pulse_button.h"
#include "ui/themes/themed_button.h"

namespace kelto {

KELTO_COMPONENT(MainMenu);

namespace {

// The onboarding phase from which the menu shows all its buttons, and the one after which the daily spin is offered.
constexpr int FullMenuPhase = 6;
constexpr int DailySpinPhase = 9;
// The pages the update popup and the more-games button open, from the remote settings.
constexpr const char* StorePageSetting = "StorePageUrl";
constexpr const char* MoreGamesSetting = "MoreGamesUrl";

// Gives the manager only when it has a profile, so a caller that gets past one null test may use
// PlayerData() without a second one.
GameManager* Game() {
    GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? game : nullptr;
}

// Scene references may be unset; such an object is skipped, so the layout code can list its
// objects without testing them.
void SetShown(const Ref<SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// The first object of that name at or below `root`.
SceneObject* FindBelow(SceneObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    // Depth first: a child's whole subtree is searched before the next sibling, so of two objects
    // with the same name the one in the earlier branch wins, even if it lies deeper.
    for (SceneObject* child : root.Children())
        if (SceneObject* found = FindBelow(*child, name)) return found;
    return nullptr;
}

// A popup without a child of that name is left as it is.
void HideChild(SceneObject& popup, const char* name) {
    if (SceneObject* child = FindBelow(popup, name)) child->SetActive(false);
}

}  // namespace

// The strings are the names under which fields and operations are published; they stand apart from
// the member pointers, so renaming a member in C++ leaves the published name alone as long as its
// string stays.
void MainMenu::Describe(Type<MainMenu>& type) {
    type.Field("missionsButton", &MainMenu::missionsButton)
        .Field("singlePlayerButton", &MainMenu::singlePlayerButton)
        .Field("kothButton", &MainMenu::kothButton)
        .Field("coinButton", &MainMenu::coinButton)
        .Field("logo", &MainMenu::logo)
        .Field("themedContent", &MainMenu::themedContent)
        .Field("dailySpinButton", &MainMenu::dailySpinButton)
        .Field("promotionFigure", &MainMenu::promotionFigure)
        .Operation("OnClick1P", &MainMenu::OnClick1P)
        .Operation("OnClick2P", &MainMenu::OnClick2P)
        .Operation("OnClickMultiplayer", &MainMenu::OnClickMultiplayer)
        .Operation("OnClickSuperstarStadium", &MainMenu::OnClickSuperstarStadium)
        .Operation("OnClickMissions", &MainMenu::OnClickMissions)
        .Operation("OnClickProgress", &MainMenu::OnClickProgress)
        .Operation("OnClickKingOfTheHill", &MainMenu::OnClickKingOfTheHill)
        .Operation("OnClickAchievements", &MainMenu::OnClickAchievements)
        .Operation("OnClickMoreGames", &MainMenu::OnClickMoreGames)
        .Operation("OnClickEveryplay", &MainMenu::OnClickEveryplay)
        .Operation("OnClickOnline", &MainMenu::OnClickOnline)
        .Operation("OnClickFacebook", &MainMenu::OnClickFacebook)
        .Operation("OnClickUpgrade", &MainMenu::OnClickUpgrade)
        .Operation("IAPOnClick", &MainMenu::IAPOnClick)
        .Operation("FacebookLikeClicked", &MainMenu::FacebookLikeClicked)
        .Operation("DetermineDevicePower", &MainMenu::DetermineDevicePower)
        .Operation("SetupCoins", &MainMenu::SetupCoins)
        .Operation("ShowDailySpin", &MainMenu::ShowDailySpin);
    // DescribedBase names only MenuScreenBase, so the commands of the second base class have to be
    // added by hand here.
    MainMenuDebugCommands::DescribeDebugCommands(type);
}

void MainMenu::OnStart() {
    MenuScreenBase::OnStart();
    // May stay null; the texts below then fall back to showing their localization keys.
    _lman = LocalizationManager::Instance();
    CreateTestingPanel(Owner(), *this);
    // The challenge's button wears its Halloween look through the Halloween window.
    if (kothButton)
        if (auto* themed = kothButton->Get<ThemedButton>()) {
            themed->ThemeDateDelegates(EventDates::HalloweenStartsOn, EventDates::HalloweenEndsOn);
            themed->Init();
        }
}

// Chooses between two layouts: below phase 6 the missions button is the one put forward, from
// phase 6 on the full set of buttons shows and the logo goes. Without a profile the objects keep
// the state they had.
void MainMenu::WillEnterMenu() {
    MenuScreenBase::WillEnterMenu();
    if (SceneObject* panel = TestingPanel()) panel->SetActive(IsDebugBuild());
    GameManager* game = Game();
    if (!game) return;
    PlayerDataObject& profile = game->PlayerData();
    if (profile.gamePhase < FullMenuPhase) {
        if (profile.gamePhase == 0 && missionsButton) {
            // In phase 0 the button moves to the middle: x and z become 0 and the height stays, so
            // a button at (120, -40, 0) ends at (0, -40, 0).
            const Vec3 at = missionsButton->LocalPosition();
            missionsButton->SetLocalPosition({0, at.y, 0});
        }
        SetShown(coinButton, false);
        SetShown(logo, true);
        SetShown(singlePlayerButton, false);
        SetShown(kothButton, false);
        // The pulse runs through phases 0 to 5, not just on the first visit.
        if (missionsButton)
            if (auto* pulse = missionsButton->Get<PulseButton>()) pulse->Pulse();
        if (profile.gamePhase == 0 && Owner().Parent()) Owner().Parent()->SetLocalPosition({0, 0, 0});
    } else {
        SetShown(singlePlayerButton, true);
        SetShown(missionsButton, true);
        SetShown(kothButton, true);
        SetShown(coinButton, true);
        SetShown(logo, false);
    }
    MenuHandler* handler = MenuHandlerScript();
    // Two conditions: the full menu's phase, and a popup template to open. The automatic offer in
    // DidEnterMenu waits longer, until the phase is above DailySpinPhase.
    SetShown(dailySpinButton,
             profile.gamePhase >= FullMenuPhase && handler && handler->HasPopupTemplate(Popups::DailySpin));
    // Written with the next save.
    if (profile.gamePhase == 3) profile.gamePhase = 4;
    // Phase 1 moves on only once the ladder's onboarding has been shown. One entry moves the phase
    // by at most one step, 3 to 4 or 1 to 2, and since it happens after the layout, the layout was
    // made for the phase the player came in with.
    if (profile.gamePhase == 1 && profile.LadderOnboardingShown) profile.gamePhase = 2;
    // Done on entry, before the player can press the challenge's button, whose handler asks the
    // same manager for the challenge.
    game->kothChallengeManager().UpdateDaily(false);
}

void MainMenu::DidEnterMenu() {
    MenuScreenBase::DidEnterMenu();
    GameManager* game = Game();
    if (!game) return;
    // The flag lives in the game manager, not in this menu, and is cleared before the event is
    // logged, so later entries do not log it again.
    if (game->firstTimeInMainMenu) {
        game->firstTimeInMainMenu = false;
        AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::FirstTimeFlow,
                                         {{"Part", "Part 0b - Entered Main Menu"}});
    }
    Invoke([this] { DetermineDevicePower(); }, 2);
    MenuHandler* handler = MenuHandlerScript();
    auto text = [this](const char* key) { return _lman ? _lman->GetString(key) : std::string(key); };
    if (game->vkStoreInfo.updateAvailable && handler)
        if (Popup* update = handler->GetPopup(Popups::UpdateAvailable)) {
            // The button callbacks run long after this method has returned, so they hold a Ref and
            // test it instead of using the raw pointer.
            Ref<Popup> self(update);
            update->Init(
                text("a_new_version_is_available_for_download"),
                fmt::format("{} \u2192 {}", CurrentBundleVersion::version, game->vkStoreInfo.currentStoreVersion), "",
                "", "", std::nullopt, {0, 0},
                [self] {
                    if (self) self->Hide();
                },
                [self] {
                    // The page is read when the button is pressed, not when the popup is built. If
                    // Links does not accept it, nothing opens, but the popup still closes.
                    const std::string page = NobrechtRemoteSettingsManager::GetString(StorePageSetting, "");
                    if (Links::IsOpenable(page)) Links::Open(page);
                    if (self) self->Hide();
                },
                -1);
            handler->ShowPopup(*update, false);
            // Cleared only after the popup has been handed over: with no handler or no popup the
            // flag stays set and the next entry tries again.
            game->vkStoreInfo.updateAvailable = false;
        }
    AnalyticsController::Event("Enter Main Menu", {"Menu"});
    game->firstTimeInMainMenuThisLaunch = false;
    const DateTicks now = game->GetServerTime();
    const PlayerDataObject& profile = game->PlayerData();
    // All three must hold: phase 10 or later, online, and strictly more than a day since the last
    // free prize by server time. A prize given at noon is not yet due at exactly noon the next
    // day. The test reads the time of the prize, not of the popup, so closing the popup without a
    // prize leaves the offer open for the next entry.
    if (profile.gamePhase > DailySpinPhase && game->isOnline && now - profile.lastFreePrizeGiven.ticks > TicksPerDay)
        ShowDailySpin();
    if (BobbleheadController* figure = promotionFigure.Get(); figure && profile.gamePhase >= FullMenuPhase)
        figure->AppearAnimation();
}

void MainMenu::WillExitMenu() {
    MenuScreenBase::WillExitMenu();
    // Called whatever the phase, although the figure appears only from phase 6 on.
    if (BobbleheadController* figure = promotionFigure.Get()) figure->Hide();
}

void MainMenu::ShowDailySpin() {
    MenuHandler* handler = MenuHandlerScript();
    // The spin needs its own popup: the info popup in its place would show nothing.
    if (!handler || !handler->HasPopupTemplate(Popups::DailySpin)) return;
    // Having a template does not replace the test of the popup itself, which may still be null.
    Popup* spin = handler->GetPopup(Popups::DailySpin);
    if (!spin) return;
    Ref<Popup> self(spin);
    spin->Init(
        "", "", "", "", "", std::nullopt, {0, 0},
        [self] {
            if (self) self->Hide();
        },
        nullptr, -1);
    handler->ShowPopup(*spin, false);
}

void MainMenu::TransitionToPreviousScreen() {
    // The menu at the root of the screens: the back key asks whether to quit the game.
    if (MenuHandler* handler = MenuHandlerScript()) handler->ShowExitPrompt();
}

// Stands in for the screen events when a match starts straight from this menu, without a step to
// another menu. With the menu named Main it logs leaving as "Main:Game" and entering as
// "Game:Main".
void MainMenu::LogLeavingForGame() const {
    const std::string main = EnumName(Menus::Main);
    AnalyticsManager::LogEventMenuExited(main + ":Game");
    AnalyticsManager::LogEventMenuEntered("Game:" + main);
}

// Two paths: from phase 1 on the player goes to the car selection, while in phase 0 the whole
// match is filled in here and the game scene loaded at once. In both, player one is human and
// player two is the computer.
void MainMenu::OnClick1P() {
    GameManager* game = Game();
    if (!game) return;
    GameManager::MatchSettings& match = game->matchSettings;
    if (game->PlayerData().gamePhase >= 1) {
        match.p1AIOn = false;
        match.p2AIOn = true;
        TransitionToNextScreen(Menus::CarSelection);
        return;
    }
    // The very first match starts at once, in one of the starter arenas.
    SetEnterDir(2);
    SetExitDir(2);
    match.p1AIOn = false;
    match.p2AIOn = true;
    game->selectedGameMode = GameMode::Football;
    game->footballScore1 = game->footballScore2 = 0;
    match.timer = 0;
    match.gameMode = GameMode::Football;
    LogLeavingForGame();
    // The cars, helmets, arena and scales are written after the load is requested, so they count
    // for the match only if the scene reads them once this handler has returned. Without a scene
    // controller they are still written.
    if (SceneController* scenes = SceneController::Instance()) scenes->LoadScene("Game");
    game->activeScene = GameManager::Scenes::Main;
    match.p1Car = match.p2Car = DefaultCharacter;
    match.p1Helmet = match.p2Helmet = DefaultCharacter;
    // The range follows the array's size, so an arena can be added to the array without a change
    // here. With five entries the index runs from 0 to 4, and index 2 gives arena 121.
    match.level = FirstMatchArenas[Random::Range(0, static_cast<int>(std::size(FirstMatchArenas)))];
    match.ballScale = match.p1Scale = match.p2Scale = 1;
    // An id of 0 means no particular car or arena and skips the lookup. The default character and
    // the listed arenas are not 0, so on this path "random" is logged only when the catalogue
    // finds nothing for the id.
    const CatalogueCar* car = match.p1Car != 0 ? game->GetCar(match.p1Car) : nullptr;
    const CatalogueArena* arena = match.level != 0 ? game->GetLevel(match.level) : nullptr;
    using Parameters = std::map<std::string, std::string>;
    // The selection screens are skipped here, yet their events are logged, so the first match
    // reports its car and arena as well.
    AnalyticsController::Event("Car Selection P1", {"Game", "Start"},
                               Parameters{{"Car", car ? car->LocalizationKey() : std::string("random")}});
    AnalyticsController::Event("Level Selection", {"Game", "Start"},
                               Parameters{{"Level", arena ? arena->NameKey() : std::string("random")}});
}

// Both sides are human. The guide is marked as seen when the button is pressed, before the next
// screen opens.
void MainMenu::OnClick2P() {
    if (GameManager* game = Game()) {
        game->matchSettings.p1AIOn = game->matchSettings.p2AIOn = false;
        PlayerDataObject& profile = game->PlayerData();
        // The list may not exist yet in a profile and must be created before the first entry is
        // added.
        if (!profile.seenGuideItems) profile.seenGuideItems.emplace();
        profile.seenGuideItems->Add("Wifi2PGuide");
    }
    // Stands outside the test: the screen changes even without a profile, only the settings are
    // then left alone.
    TransitionToNextScreen(Menus::ModeSelection2P);
}

void MainMenu::OnClickMultiplayer() {
    if (GameManager* game = Game()) {
        // The mode is set before the car selection, unlike the one-player path, which leaves it as
        // it was from phase 1 on.
        game->selectedGameMode = GameMode::Multiplayer;
        game->matchSettings.p1AIOn = game->matchSettings.p2AIOn = false;
    }
    TransitionToNextScreen(Menus::CarSelection);
}

void MainMenu::OnClickSuperstarStadium() {
    if (GameManager* game = Game()) {
        game->matchSettings.p1AIOn = false;
        game->matchSettings.p2AIOn = true;
    }
    TransitionToNextScreen(Menus::SuperstarStadium);
}

void MainMenu::OnClickMissions() {
    TransitionToNextScreen(Menus::MissionSelection);
}

void MainMenu::OnClickProgress() {
    TransitionToNextScreen(Menus::NewProgressionMenu);
}

std::string MainMenu::NextStarText(const DailyKothChallenge& koth, int stars) {
    if (stars >= 3) return "-";
    // The stars already earned choose the target: 0 or fewer gives star1, 1 gives star2, 2 gives
    // star3. Lengths and times are stored in hundredths, so a star2 of 1250 reads "12.50 m" or
    // "12.50 s"; other scores are written as whole numbers.
    const int target = stars <= 0 ? koth.star1 : stars == 1 ? koth.star2 : koth.star3;
    // Length wins when a challenge had both units.
    if (koth.ScoreIsLength()) return fmt::format("{:.2f} m", target / 100.0);
    if (koth.ScoreIsTime()) return fmt::format("{:.2f} s", target / 100.0);
    return std::to_string(target);
}

// Builds the challenge's popup from the manager's challenge and the profile's score. If the game,
// the menu handler, the challenge or the popup is missing, nothing opens.
void MainMenu::OnClickKingOfTheHill() {
    GameManager* game = Game();
    MenuHandler* handler = MenuHandlerScript();
    if (!game || !handler) return;
    KothChallengeManager& manager = game->kothChallengeManager();
    const DailyKothChallenge* koth = manager.GetKothChallenge();
    Popup* popup = handler->GetPopup(Popups::KingOfTheHill);
    if (!koth || !popup) return;
    // A negative score means there is none yet: the popup shows "-" for it, and the next star's
    // target is still worked out from the stars that GetStars gives for it.
    const int score = game->PlayerData().currentKothScore;
    const std::string description =
        _lman ? _lman->GetFormattedString(koth->descriptionKey, koth->descriptionReplaceStrings) : koth->descriptionKey;
    Ref<Popup> self(popup);
    Ref<MainMenu> menu(this);
    popup->Init(
        "", description, score >= 0 ? manager.CurrentKothScoreToText() : "-",
        NextStarText(*koth, koth->GetStars(score)), "-", std::nullopt, {0, 0},
        [self] {
            if (self) self->Hide();
        },
        [menu] {
            // This callback does not hide the popup itself; LaunchKoth does, as the topmost one.
            if (menu) menu->LaunchKoth();
        },
        -1);
    // No score of the platform's leaderboards reaches the game: what would show one stays hidden.
    for (const char* name : {"WorldRecord", "LeaderboardButton", "TopScoreBlings"}) HideChild(popup->Owner(), name);
    if (SceneObject* third = FindBelow(popup->Owner(), "ExtraText3")) third->SetActive(false);
    handler->ShowPopup(*popup, false);
}

void MainMenu::LaunchKoth() {
    GameManager* game = Game();
    MenuHandler* handler = MenuHandlerScript();
    if (!game || !handler) return;
    const auto& owned = game->PlayerData().openCarIds;
    // Fetched before the character popup is shown, because after that the topmost popup would be a
    // different one.
    PopupBase* shown = handler->TopMostPopup();
    // With no list of cars, or only one car, there is nothing to choose, so the run starts at once
    // with the default character, 5.
    if (!owned || owned->Count() < 2) {
        if (shown) shown->Hide();
        return StartKoth(DefaultCharacter);
    }
    if (shown) shown->Hide();
    Popup* select = handler->GetPopup(Popups::CharacterSelect);
    if (!select) return;
    Ref<Popup> self(select);
    Ref<MainMenu> menu(this);
    // Going back closes this popup and builds the challenge's popup again through its click
    // handler; confirming checks the character and starts the run.
    select->Init(
        "", "", "", "", "", std::nullopt, {0, 0},
        [self, menu] {
            if (self) self->Hide();
            if (menu) menu->OnClickKingOfTheHill();
        },
        [self, menu] {
            GameManager* game = Game();
            if (!game || !menu) return;
            // The choice comes from the match settings, not from the popup, so p1Car must hold the
            // picked character by the time the button is pressed. With cars 5 and 12 owned, 12
            // starts the run, 9 leaves the popup open, and 0 passes without an ownership check.
            const int car = game->matchSettings.p1Car;
            const auto& owned = game->PlayerData().openCarIds;
            // A locked character starts nothing: the player picks another or goes back.
            if (car != 0 && !(owned && owned->Contains(car))) return;
            if (self) self->Hide();
            menu->StartKoth(car);
        },
        -1);
    handler->ShowPopup(*select, false);
}

void MainMenu::StartKoth(int car) {
    GameManager* game = Game();
    if (!game) return;
    KothChallengeManager& manager = game->kothChallengeManager();
    const DailyKothChallenge* koth = manager.GetKothChallenge();
    // An empty list of arenas stops the launch before any setting is changed; the random draw
    // below needs at least one entry.
    if (!koth || koth->level.empty()) return;
    SetEnterDir(2);
    SetExitDir(2);
    game->selectedGameMode = GameMode::FootballKoth;
    game->matchSettings.gameMode = GameMode::FootballKoth;
    game->matchLength = 1;
    LogLeavingForGame();
    AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::StartKoth,
                                     {{"kothID", std::to_string(koth->id)}});
    if (SceneController* scenes = SceneController::Instance()) scenes->LoadScene("Game");
    game->activeScene = GameManager::Scenes::Main;
    game->matchSettings.p1Car = car;
    // Must come before the list is read, so that a change it makes to the challenge's arenas
    // counts in the draw.
    if (EventDates::IsHalloween()) manager.UseHalloweenArena();
    const std::vector<int>& levels = koth->level;
    game->matchSettings.level = levels[static_cast<size_t>(Random::Range(0, static_cast<int>(levels.size())))];
    // Last, once the mode, the car and the arena of the match are in place.
    manager.SetupKothParameters();
}

void MainMenu::OnClickAchievements() {
    GameManager* game = Game();
    // Further presses are dropped while a social load is marked as running. The achievements are
    // initialized only if that has not happened yet; the mark is set in either case.
    if (!game || game->loadingSocial) return;
    if (!game->achievementsInit) KeltoAchievementManager::Of(*game).Initialize();
    game->loadingSocial = true;
}

void MainMenu::OnClickMoreGames() {
    // Debug builds leave here, so they neither log the press nor open a page.
    if (IsDebugBuild()) return;
    Log::Info("More Games selected");
    const std::string page = NobrechtRemoteSettingsManager::GetString(MoreGamesSetting, "");
    if (Links::IsOpenable(page)) Links::Open(page);
}

void MainMenu::OnClickEveryplay() {
    Log::Info("Everyplay selected");
}

void MainMenu::FacebookLikeClicked() {
    GameManager* game = Game();
    if (!game) return;
    PlayerDataObject& profile = game->PlayerData();
    if (profile.fbLikeRewardReclaimed) return;
    // Set before the coins are added: adding them also saves, so the claim and the reward go into
    // the same save. A second press returns above, which keeps the reward to one per profile.
    profile.fbLikeRewardReclaimed = true;
    const int amount = GlobalConstants::FBLikeRewardAmount;
    ResourceManager::AddCoins(amount, "FB like reward");  // the balance, the income, the save and the counter
    AnalyticsController::Event("Like On Facebook Clicked", {"Social"});
    Log::Info("Facebook like complete.");
}

void MainMenu::DetermineDevicePower() {
    if (QualitySettingsManager* quality = QualitySettingsManager::Instance()) quality->DetermineDevicePower();
}

// Makes the menu's coin button the meter the game counts on and clears the held-back coins.
// Without the button the previous meter stays active.
void MainMenu::SetupCoins() {
    GameManager* game = Game();
    if (!game || !coinButton) return;
    game->activeCoinMeter = coinButton;
    game->delayCoins = 0;
}

}  // namespace kelto
