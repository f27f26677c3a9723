/*
 * Runs the match overlay: driving controls, start splash, pause menu, goal banner and the way out
 * or into a retry. Each frame it first waits for a scene with a loaded arena, then sets up the
 * splash for the game mode once, and from then on follows the pause button and the jump flags. A
 * tap on the splash starts the scene. Back key, pause event and application resume all go through
 * OnAndroidBackButtonClick, which decides between closing, pausing, resuming and leaving.
 * _activeControlPanel remembers which controls to bring back, and _pauseMenuVisible whether the
 * pause menu holds the match.
 */
#include "match/ui/game_ui.h"


#include <algorithm>
#include <cmath>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/data/kelto_mission_template.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/koth_challenge_manager.h"
#include "core/game/player_settings.h"
#include "core/game_mode.h"
#include "core/localization/localized_label.h"
#include "engine/base/build_flags.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "match/arena/arena.h"
#include "match/car/car_behavior.h"
#include "match/car/charged_car.h"
#include "match/input/virtual_controls.h"
#include "match/scene/base_scene.h"
#include "match/scene/match_hooks.h"
#include "match/scene/match_state.h"
#include "match/ui/game_over_panel.h"
#include "match/ui/kelto_hud_script.h"
#include "match/ui/place_like.h"
#include "save/player_data_object.h"
#include "services/ads/ads_helper.h"
#include "services/ads/ostwin_adapter.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_ENUM(SpecialRules, None, TwoVSTwo, HyperMode, CrazyMode);
KELTO_COMPONENT(GameUI);

namespace {

using enum GameMode;

// The banner shows the whole part of the count. From 4.15 at 1.8 a second the 4 stands for only
// 0.08 seconds, 3, 2 and 1 for about 0.56 seconds each, and after 1.75 seconds the count is below
// 1.
constexpr float BannerCountdownStart = 4.15f;
constexpr float BannerCountdownSpeed = 1.8f;  // banner counts a second
constexpr int StandardMatchLength = 3;

// Tests the object's own switch, not its parents', and takes an unset reference as hidden.
bool Shown(const Ref<SceneObject>& object) {
    return object && object->ActiveSelf();
}

bool VideoReady() {
    const AdsHelper* ads = AdsHelper::Instance();
    return ads && ads->IsAdReady();
}

// The modes that share the football setup and retry. FootballMission and FootballKoth are left
// out, as they take the mission branch instead.
bool FootballFamily(GameMode mode) {
    return mode == Classic || mode == Football || mode == SecretSoccer || mode == Tournament;
}

}  // namespace

// Of the panels only the pause menu, the game-over menu and the tutorial splash are marked
// Required; the code below tests the references before use. Control references still unset when
// the overlay starts are searched for in FindControls.
void GameUI::Describe(Type<GameUI>& type) {
    type.Field("panel1PControls", &GameUI::panel1PControls)
        .Field("panel2PControls", &GameUI::panel2PControls)
        .Field("panelFootballModeUI", &GameUI::panelFootballModeUI)
        .Field("panelPauseMenu", &GameUI::panelPauseMenu, Required)
        .Field("panelGameOverMenu", &GameUI::panelGameOverMenu, Required)
        .Field("tutorialSplash", &GameUI::tutorialSplash, Required)
        .Field("specialOfferSplash", &GameUI::specialOfferSplash)
        .Field("retryButton", &GameUI::retryButton)
        .Field("backButton", &GameUI::backButton)
        .Field("backButtonMissionComplete", &GameUI::backButtonMissionComplete)
        .Field("watchReplyButton", &GameUI::watchReplyButton)
        .Field("skipMissionButton", &GameUI::skipMissionButton)
        .Field("P1SingleJump", &GameUI::P1SingleJump)
        .Field("P1Jump", &GameUI::P1Jump)
        .Field("P2Jump", &GameUI::P2Jump)
        .Field("AlternativeP1Left", &GameUI::AlternativeP1Left)
        .Field("AlternativeP1Right", &GameUI::AlternativeP1Right)
        .Field("AlternativeP1Jump", &GameUI::AlternativeP1Jump)
        .Field("CoinCounter", &GameUI::CoinCounter)
        .Field("FPSCounter", &GameUI::FPSCounter)
        .Field("onBoardingTutorialObjects", &GameUI::onBoardingTutorialObjects)
        .Field("GoalMenu", &GameUI::GoalMenu)
        .Field("KothStars", &GameUI::KothStars)
        .Field("PressToContinue", &GameUI::PressToContinue)
        .Field("hudUiScript", &GameUI::_hudUiScript)
        .Field("blockBackButton", &GameUI::blockBackButton)
        .Operation("OnBtnDownP1Left", &GameUI::OnBtnDownP1Left)
        .Operation("OnBtnUpP1Left", &GameUI::OnBtnUpP1Left)
        .Operation("OnBtnDownP1Right", &GameUI::OnBtnDownP1Right)
        .Operation("OnBtnUpP1Right", &GameUI::OnBtnUpP1Right)
        .Operation("OnBtnDownP2Left", &GameUI::OnBtnDownP2Left)
        .Operation("OnBtnUpP2Left", &GameUI::OnBtnUpP2Left)
        .Operation("OnBtnDownP2Right", &GameUI::OnBtnDownP2Right)
        .Operation("OnBtnUpP2Right", &GameUI::OnBtnUpP2Right)
        .Operation("OnBtnDownP1Up", &GameUI::OnBtnDownP1Up)
        .Operation("OnBtnUpP1Up", &GameUI::OnBtnUpP1Up)
        .Operation("OnBtnDownP2Up", &GameUI::OnBtnDownP2Up)
        .Operation("OnBtnUpP2Up", &GameUI::OnBtnUpP2Up)
        .Operation("OnTutorialButtonClick", &GameUI::OnTutorialButtonClick)
        .Operation("OnClickPause", &GameUI::OnClickPause)
        .Operation("OnClickUnpause", &GameUI::OnClickUnpause)
        .Operation("OnClickBack", &GameUI::OnClickBack)
        .Operation("OnClickRetry", &GameUI::OnClickRetry)
        .Operation("ClickRetryBeforeEnd", &GameUI::ClickRetryBeforeEnd)
        .Operation("OnClickContinue", &GameUI::OnClickContinue)
        .Operation("hideRewardDronesAndShowEndGameMenu", &GameUI::hideRewardDronesAndShowEndGameMenu)
        .Operation("ShowSecretSoccerEndMenu", &GameUI::ShowSecretSoccerEndMenu)
        .Operation("ShowMissionFailed", &GameUI::ShowMissionFailed)
        .Operation("DelayedPause", &GameUI::DelayedPause);
}

namespace {

/// Every overlay made, live or a template's: `Find` runs several times a frame, and would otherwise search the whole
/// scene, with a cast at every component, each time.
std::vector<GameUI*>& Overlays() {
    // Never freed: overlays of templates and scenes still alive at the program's end leave it after its statics
    // are gone, and must still find the list.
    static auto* overlays = new std::vector<GameUI*>();
    return *overlays;
}

}  // namespace

GameUI::GameUI() {
    Overlays().push_back(this);
}

// Without this, Find would walk over a pointer to a destroyed overlay.
GameUI::~GameUI() {
    std::erase(Overlays(), this);
}

GameUI* GameUI::Find() {
    // The one in the scenes, on an active object or not: not a template's, nor one going with its scene.
    GameUI* found = nullptr;
    // One pass over the list is enough while a single overlay is in the scenes. The result is null
    // when none is, so callers have to test it.
    for (GameUI* overlay : Overlays()) {
        if (!World::InScene(overlay->Owner())) continue;
        // Two at once (one scene's leaving while the next starts): the scenes' order decides, as a search would.
        if (found) return World::FindObjectOfType<GameUI>(true);
        found = overlay;
    }
    return found;
}

GameMode GameUI::Mode() const {
    return MatchSettings::Current().gameMode;
}

BaseScene* GameUI::SceneScript() const {
    return _sceneScript.Get();
}

KeltoHudScript* GameUI::Hud() const {
    return _hudUiScript.Get();
}

GameOverPanel* GameUI::OverPanel() const {
    return panelGameOverMenu ? panelGameOverMenu->Get<GameOverPanel>() : nullptr;
}

// Tolerates an unset panel, so callers can switch optional ones without testing them first.
void GameUI::ShowPanel(const Ref<SceneObject>& panel, bool show) {
    if (panel) panel->SetActive(show);
}

// Looks the operation up in the type descriptions without running it, where CallFootballPanel runs
// it.
bool GameUI::FootballPanelHas(std::string_view operation) const {
    if (!panelFootballModeUI) return false;
    for (const auto& component : panelFootballModeUI->Components())
        if (const TypeInfo* type = component->GetType(); type && type->FindOperation(operation)) return true;
    return false;
}

void GameUI::CallFootballPanel(std::string_view operation) {
    if (!panelFootballModeUI) return;
    // The first component that accepts the call ends the search. If none does, nothing is
    // reported.
    for (const auto& component : panelFootballModeUI->Components())
        if (component->Call(operation)) return;
}

// Life cycle.

void GameUI::OnCreate() {
    for (const Ref<SceneObject>* panel :
         {&panel1PControls, &panel2PControls, &panelPauseMenu, &panelGameOverMenu, &panelFootballModeUI})
        ShowPanel(*panel, false);
    // The names have to be set before OnEnable, which registers the axes under them; OnDisable
    // removes them by the same names.
    P1HorizontalVirtualAxisName = "HorizontalP1";
    P2HorizontalVirtualAxisName = "HorizontalP2";
    P1VerticalVirtualAxisName = "VerticalP1";
    P2VerticalVirtualAxisName = "VerticalP2";
}

void GameUI::OnEnable() {
    ShowPanel(watchReplyButton, false);
    NBKeltoEventManager::AddObserver(*this, NBKeltoEvents::Car_Spawned);
    NBKeltoEventManager::AddObserver(*this, EnumName(NBGameEvents::PauseGame));
    if (VirtualInput* controls = VirtualControls())
        for (const std::string* name : {&P1HorizontalVirtualAxisName, &P2HorizontalVirtualAxisName,
                                        &P1VerticalVirtualAxisName, &P2VerticalVirtualAxisName})
            controls->RegisterAxis(*name);
    // Both handlers capture this overlay, so OnDisable has to remove them, or an event could reach
    // it after it has gone.
    BaseScene::GameStateChanged.Add(*this, [this](GameStateEvent state) { GameStateChanged(state); });
    InputManager::KeyDown.Add(*this, [this](InputManager::Keys key) { OnKeyDown(key); });
    const GameManager* game = GameManager::Instance();
    ShowPanel(FPSCounter, IsDebugBuild() && game && game->FPSCounterOn);
}

void GameUI::OnDisable() {
    if (GameManager* game = GameManager::Instance()) game->activeCoinMeter = nullptr;
    BaseScene::GameStateChanged.Remove(*this);
    InputManager::KeyDown.Remove(*this);
    if (VirtualInput* controls = VirtualControls())
        for (const std::string* name : {&P1HorizontalVirtualAxisName, &P2HorizontalVirtualAxisName,
                                        &P1VerticalVirtualAxisName, &P2VerticalVirtualAxisName})
            controls->RemoveAxis(*name);
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoEvents::Car_Spawned);
    NBKeltoEventManager::RemoveObserver(*this, EnumName(NBGameEvents::PauseGame));
}

void GameUI::FindControls() {
    // The driving controls are a scene of their own beside the overlay, loaded after it.
    auto find = [](Ref<SceneObject>& field, std::string_view path) {
        // A reference that is already set is kept; only gaps are filled by the search.
        if (!field) field = Ref<SceneObject>(World::FindByPathEnding(path, true));
    };
    find(panel1PControls, "Controls1P/Panel1P");
    find(panel2PControls, "Controls1P/Panel2P");
    // Both panels have a child named P1Jump, so the parent is part of the path: the first is used
    // against the computer, the second when two players share the screen.
    find(P1SingleJump, "Panel1P/P1Jump");
    find(P1Jump, "Panel2P/P1Jump");
    find(P2Jump, "Panel2P/P2Jump");
    find(AlternativeP1Left, "Panel1P/AlternativeLeft");
    find(AlternativeP1Right, "Panel1P/AlternativeRight");
    find(AlternativeP1Jump, "Panel1P/AlternativeJump");
    // OnCreate could not hide panels that were not yet known, so they are hidden again once found.
    ShowPanel(panel1PControls, false);
    ShowPanel(panel2PControls, false);
}

void GameUI::OnStart() {
    // This has to come first, since both the alternative placement and the choice of the active
    // panel below read the references it fills.
    FindControls();
    const PlayerDataObject* profile = GameManager::Profile();
    if (profile && profile->useAlternativeControlsFor1P && panel1PControls) {
        const std::pair<const char*, const Ref<SceneObject>*> moves[] = {
            {"Left", &AlternativeP1Left}, {"P1Jump", &AlternativeP1Jump}, {"Right", &AlternativeP1Right}};
        // The ordinary buttons are moved onto the alternative markers and keep their own
        // behaviour. A missing button or marker leaves that one where it is.
        for (const auto& [child, marker] : moves)
            if (SceneObject* button = panel1PControls->Find(child); button && *marker) PlaceLike(*button, **marker);
    }
    // The scene may not be there yet; OnFrame looks again until it is.
    _sceneScript = Ref<BaseScene>(BaseScene::Find());
    if (GameManager* game = GameManager::Instance()) game->activeCoinMeter = CoinCounter;
    ShowPanel(skipMissionButton, false);
    if (IsBallGame(Mode())) ShowPanel(panelFootballModeUI, true);
    // The panel is only chosen here. It stays hidden until the setup for the mode shows it.
    _activeControlPanel = _currentPanel = MatchSettings::Current().p2AIOn ? panel1PControls : panel2PControls;
}

void GameUI::OnFrame() {
    if (!started) {
        BaseScene* scene = SceneScript();
        if (!scene) _sceneScript = Ref<BaseScene>(scene = BaseScene::Find());
        // Nothing runs before the arena is there, since the help line depends on its theme.
        if (!scene || !scene->MapScript()) return;
        started = true;
        // Any text set earlier could only fall back on the football theme, so it is set again now
        // that the arena is known.
        SetHelpText();
    }
    const GameMode mode = Mode();
    if (mode == Classic || mode == Football || mode == SecretSoccer || mode == Tournament) {
        // The first frame in a mode only sets up; updates begin on the next. OnTutorialButtonClick
        // ignores taps until init is set, so in a mode that none of these branches handles the
        // splash cannot start the match.
        if (!init) {
            init = true;
            LateInitializeFootball();
        } else {
            FootballUpdate();
        }
    } else if (mode == FootballMission || mode == FootballKoth) {
        if (!init) {
            init = true;
            LateInitializeFootballMission();
        } else {
            FootballUpdate();
        }
    }
    if (Shown(GoalMenu)) {
        // The count to play on shows on its badge, and goes with it once it reaches nothing rather than count on
        // below it.
        const int left = static_cast<int>(std::floor(counterValue));
        for (const char* name : {"CounterBadge", "Counter"})
            if (SceneObject* part = GoalMenu->Find(name); part && part->ActiveSelf() != (left >= 1))
                part->SetActive(left >= 1);
        if (SceneObject* counter = GoalMenu->Find("Counter"))
            if (auto* text = counter->Get<Text>()) text->SetText(std::to_string(left));
        // Counts in game time, so a pause that stops the clock stops the count as well.
        counterValue -= BannerCountdownSpeed * Time::Delta();
    } else {
        // Refilled whenever the banner is hidden, so that the next goal starts from the full
        // count.
        counterValue = BannerCountdownStart;
    }
}

void GameUI::FootballUpdate() {
    VirtualInput* controls = VirtualControls();
    // The pause button does nothing while the game-over menu or the start splash is up, as both
    // have their own way on.
    if (controls && controls->HasButton("Pause") && controls->GetButtonDown("Pause") && !Shown(panelGameOverMenu) &&
        !Shown(tutorialSplash)) {
        if (Shown(panelPauseMenu))
            OnClickUnpause();
        else
            OnClickPause();
    }
    const GameManager* game = GameManager::Instance();
    if (!game) return;
    auto follow = [](bool jumped, bool& seen, const Ref<SceneObject>& button) {
        // The button is touched only when the flag changes, so between changes its state is not
        // overwritten every frame.
        if (jumped == seen) return;
        seen = jumped;
        if (button)
            if (auto* selectable = button->Get<Selectable>()) selectable->interactable = !jumped;
    };
    // Against the computer player 1 uses the single panel's jump button, otherwise the one on the
    // shared panel.
    follow(game->Player1Jumped, _Player1Jumped, MatchSettings::Current().p2AIOn ? P1SingleJump : P1Jump);
    follow(game->Player2Jumped, _Player2Jumped, P2Jump);
}

void GameUI::ShowOnboarding(bool show) {
    for (const Ref<SceneObject>& hint : onBoardingTutorialObjects) ShowPanel(hint, show);
}

void GameUI::LateInitializeFootball() {
    ShowPanel(_activeControlPanel, true);
    _currentPanel = _activeControlPanel;
    ShowOnboarding(MatchSettings::Current().p2AIOn);
    GameManager* game = GameManager::Instance();
    PlayerDataObject* profile = GameManager::Profile();
    const bool firstMatch = profile && profile->FirstMatch;
    const int counter = game ? game->normalMatchCounter : 0;
    // The special offer needs a ready video and a counter of at least 2, and it never shows in a
    // tournament or the first match. The first match sets the counter to -3 and then adds 1, which
    // gives -2. Four retries bring it to 2, and the fifth can show the offer.
    if (firstMatch || !VideoReady() || counter < 2 || Mode() == Tournament) {
        if (firstMatch && game) game->normalMatchCounter = -3;
        if (profile) {
            // Cleared as soon as the first match is set up, so the next one follows the ordinary
            // rule even if this one is never finished.
            profile->FirstMatch = false;
            profile->twovstwocounter = 0;
        }
        ShowTutorialSplash();
        if (game) game->normalMatchCounter += 1;
    } else {
        ShowSpecialOfferSplash();
        // Takes back the hints switched on above, because the offer takes the place of the
        // tutorial splash.
        ShowOnboarding(false);
    }
}

// Missions and challenges go straight to the tutorial splash: no offer is shown and the match
// counter stays as it is.
void GameUI::LateInitializeFootballMission() {
    ShowPanel(_activeControlPanel, true);
    _currentPanel = _activeControlPanel;
    ShowOnboarding(true);
    ShowTutorialSplash();
}

void GameUI::SetStandardMatchLength() {
    const GameManager* game = GameManager::Instance();
    MatchState& state = MatchState::Current();
    // An override above 0 wins in any mode that comes here. Without one, Football, SecretSoccer
    // and Tournament get 3, while Classic keeps the length already set.
    if (game && game->overrideMatchLength > 0)
        state.matchLength = game->overrideMatchLength;
    else if (Mode() == Football || Mode() == SecretSoccer || Mode() == Tournament)
        state.matchLength = StandardMatchLength;
}

void GameUI::ShowTutorialSplash() {
    GameManager* game = GameManager::Instance();
    const GameMode mode = Mode();
    ShowPanel(tutorialSplash, true);
    if (FootballFamily(mode)) {
        SetStandardMatchLength();
        if (game) game->currentGameType = GameManager::GameType::OneVSOne;
    } else if (mode == FootballKoth) {
        // A challenge is decided by a single goal. FootballMission sets no length here and keeps
        // the one already in the match state.
        MatchState::Current().matchLength = 1;
        if (game) game->currentGameType = GameManager::GameType::Mission;
    } else if (mode == FootballMission) {
        if (game) game->currentGameType = GameManager::GameType::Mission;
    }
    // Has to follow the choice of length above, since the help line prints matchLength.
    SetHelpText();
    if (mode != FootballKoth) CallFootballPanel("SetCorrectStarAmount");
}

void GameUI::SetHelpText() {
    if (!tutorialSplash) return;
    auto labelAt = [&](const char* path) -> LocalizedLabel* {
        SceneObject* object = tutorialSplash->Find(path);
        return object ? object->Get<LocalizedLabel>() : nullptr;
    };
    // The keys of the match at hand: alone, player 1 answers both sets of keys and red is the computer.
    const MatchSettings& match = MatchSettings::Current();
    const bool solo = !match.p1AIOn && match.p2AIOn;
    // A label missing from the splash is skipped, so the others still get their text.
    if (LocalizedLabel* keys = labelAt("Frame/KeysP1/Text")) keys->SetKey(solo ? "keys_player1_solo" : "keys_player1");
    if (LocalizedLabel* keys = labelAt("Frame/KeysP2/Text")) keys->SetKey(solo ? "keys_computer" : "keys_player2");
    LocalizedLabel* label = labelAt("Frame/HelpText");
    if (!label) return;
    const auto [key, replacements] = HelpLine();
    label->SetKey(key, replacements);
}

std::pair<std::string, std::vector<std::string>> GameUI::HelpLine() const {
    const GameMode mode = Mode();
    // A mission and a challenge say their own task.
    if (mode == FootballMission)
        if (const KeltoMissionTemplate* mission = MatchHooks::CurrentMission()) {
            // The mission's override goes before its description. When both are empty the code
            // runs on to the sport's own line below.
            if (!mission->OverrideHelpText().empty())
                return {mission->OverrideHelpText(), mission->OverrideHelpTextReplaceKeys()};
            if (!mission->MissionDescrption().empty())
                return {mission->MissionDescrption(), mission->MissionDescriptionReplaceStrings()};
        }
    if (mode == FootballKoth)
        if (const DailyKothChallenge* challenge = KothChallengeManager::Today();
            challenge && !challenge->descriptionKey.empty())
            return {challenge->descriptionKey, challenge->descriptionReplaceStrings};
    // Otherwise the sport's own goal.
    const BaseScene* scene = SceneScript();
    const Arena* arena = scene ? scene->MapScript() : nullptr;
    // Before an arena is loaded the football line is used.
    const LevelTheme theme = arena ? arena->theme : LevelTheme::Football;
    // The length fills the number in the line: with matchLength 3 a football arena gives the key
    // score_x_goals with the replacement "3".
    const std::vector<std::string> length{std::to_string(MatchState::Current().matchLength)};
    switch (theme) {
        case LevelTheme::MotorSports: return {"race_x_leads", length};
        case LevelTheme::Golf: return {"golf_x_holes", length};
        case LevelTheme::Basketball: return {"score_x_baskets", length};
        case LevelTheme::StreetBasketball: return {"score_x_baskets_last_touch", length};
        case LevelTheme::AmericanFootball: return {"score_x_touchdowns", length};
        case LevelTheme::Volleyball: return {"score_x_points", length};
        default: return {"score_x_goals", length};
    }
}

// The start tap, pause and the back key.

void GameUI::HideGoalBanner() {
    blockBackButton = false;
    ShowPanel(GoalMenu, false);
    // If the pause menu opened over the banner, the controls stay hidden; OnClickUnpause brings
    // them back.
    if (!_pauseMenuVisible) ShowPanel(_activeControlPanel, true);
}

void GameUI::OnTutorialButtonClick() {
    // Before the setup has run, a tap would start a match whose length and controls are not yet
    // chosen.
    if (!init) return;
    ShowPanel(_activeControlPanel, true);
    _currentPanel = _activeControlPanel;
    // Either splash may be the one on screen, so both are closed.
    ShowPanel(tutorialSplash, false);
    ShowPanel(specialOfferSplash, false);
    if (BaseScene* scene = SceneScript()) scene->StartGame();
}

void GameUI::OnClickPause() {
    OstwinAdapter::ShowInterstitial();
    BaseScene* scene = SceneScript();
    // Between the end of a round and what follows there is nothing to pause, so the menu stays
    // shut.
    if (!scene || scene->RoundOver()) return;
    ShowPanel(_activeControlPanel, false);
    ShowPanel(panelPauseMenu, true);
    if (panelPauseMenu && panelPauseMenu->ChildCount() > 0) {
        // These two entries are found by position, so a change in the order of the pause menu's
        // children changes which ones the rules apply to. The first shows only in Tournament and
        // SecretSoccer, the last in every mode but Tournament.
        panelPauseMenu->Child(0)->SetActive(Mode() == Tournament || Mode() == SecretSoccer);
        panelPauseMenu->Child(panelPauseMenu->ChildCount() - 1)->SetActive(Mode() != Tournament);
    }
    ShowPanel(retryButton, Mode() != Tournament);
    _currentPanel = panelPauseMenu;
    scene->Pause();
    _pauseMenuVisible = true;
    if (_hudUiScript) _hudUiScript->ShowPauseText();
    // The control buttons are hidden by now, so the release of a held one may never arrive.
    // Without the reset the car could drive on by itself after the pause.
    ResetControls();
}

void GameUI::OnClickUnpause() {
    ShowPanel(panelPauseMenu, false);
    ShowPanel(_activeControlPanel, true);
    _currentPanel = _activeControlPanel;
    if (BaseScene* scene = SceneScript()) scene->Unpause();
    // The flag has to fall with the menu, since the back key reads it to choose between pausing
    // and resuming.
    _pauseMenuVisible = false;
    if (_hudUiScript) _hudUiScript->HidePauseText();
}

void GameUI::OnClickBack() {
    // Leaving a tournament match from its pause menu loses the round: the player is asked first.
    if (_pauseMenuVisible && Mode() == Tournament) {
        // The answer may come after the overlay has gone, so the callback keeps a reference and
        // tests it instead of using this.
        Ref<GameUI> self(*this);
        auto forfeit = [self] {
            if (DialogManager* dialogs = DialogManager::Instance()) dialogs->CloseDialog();
            if (self)
                if (BaseScene* scene = self->SceneScript()) scene->Back();
        };
        auto stay = [] {
            if (DialogManager* dialogs = DialogManager::Instance()) dialogs->CloseDialog();
        };
        // A question on screen ends the call here, and its buttons decide. When it cannot be
        // shown, or no hook is plugged in, the match is left without asking.
        if (MatchHooks::askForfeit && MatchHooks::askForfeit(forfeit, stay)) return;
    }
    if (StoredSettings* settings = &PlayerSettings(); settings->GetInt("SoundFXEnabled") == 1)
        if (auto* audio = AudioManager::Instance()) audio->UnMuteFX();
    if (BaseScene* scene = SceneScript()) scene->Back();
}

void GameUI::OnClickContinue() {
    OnClickBack();
}

// Handles one layer a press: first an open dialog, then the popup over the end panel, then the
// match itself. It returns true when it goes on to leave or to pause, and false when it closes
// something, resumes or is blocked; TryToPause and OnApplicationPause depend on that.
bool GameUI::OnAndroidBackButtonClick(bool appPause) {
    DialogManager* dialogs = DialogManager::Instance();
    // A resume of the application is not a key press, so it leaves an open dialog alone.
    if (!appPause && dialogs && dialogs->CloseDialogWithBackButton()) return false;
    if (GameOverPanel* over = OverPanel(); over && Shown(over->activePopup)) {
        over->activePopup->SetActive(false);
        return false;
    }
    const BaseScene* scene = SceneScript();
    const bool roundOver = scene && scene->RoundOver();
    // After the round is over the key works only once the game-over menu is up. In the gap before
    // that, behind either splash and while blockBackButton is set, it does nothing.
    if (Mode() != Multiplayer && !Shown(tutorialSplash) && (Shown(panelGameOverMenu) || !roundOver) &&
        !Shown(specialOfferSplash) && !blockBackButton) {
        if (roundOver) {
            // A challenge's reward popup is confirmed by its own button before the match can be left.
            if (GameOverPanel::AwardPending()) return false;
            OnClickBack();
            return true;
        }
        if (_pauseMenuVisible) {
            OnClickUnpause();
            return false;
        }
        OnClickPause();
        return true;
    }
    return false;
}

void GameUI::OnKeyDown(InputManager::Keys key) {
    if (key == InputManager::Keys::AndroidBackButton) OnAndroidBackButtonClick(false);
}

void GameUI::EventHappened(const NBEvent& event) {
    if (event.EventName == EnumName(NBGameEvents::PauseGame)) {
        // A pause asked for by event takes the same route as the back key, so it obeys the same
        // blocks and closes an open dialog first.
        OnAndroidBackButtonClick(false);
        return;
    }
    if (event.EventName != EnumName(NBKeltoEvents::Car_Spawned)) return;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const auto* spawned = std::any_cast<Ref<CarBehavior>>(&event.EventObject);
    if (!spawned || !*spawned) return;
    // Cars of the doubles and respawns play under the rule too.
    if (auto* super = dynamic_cast<ChargedCar*>(spawned->Get())) {
        super->ShowChargesOnBars();
        // The hyper bonuses go only to charged cars, whereas the crazy draws below apply to
        // whichever car has spawned.
        if (MatchSettings::Current().rules == SpecialRules::HyperMode) ApplyHyperBonuses(*super);
    }
    if (MatchSettings::Current().rules == SpecialRules::CrazyMode)
        ApplyCrazyDraws(**spawned, Mode() == SecretSoccer || Mode() == Tournament);
}

void GameUI::OnApplicationPause(bool pause) {
    BaseScene* scene = SceneScript();
    if (pause) {
        // Remembers whether this call is what stops the match. A match that was already paused is
        // then not set running by the check at the end.
        _pausedByApplication = scene && !scene->Paused();
        if (scene) scene->Pause();
        return;
    }
    // With the match running and no menu open, this opens the pause menu, so the player returns to
    // a halted match instead of one in full play.
    const bool acted = OnAndroidBackButtonClick(true);
    // Behind a goal banner or the match's end the back key is blocked: the match must still run on.
    if (!acted && _pausedByApplication && scene && scene->Paused() && !_pauseMenuVisible) scene->Unpause();
    _pausedByApplication = false;
}

void GameUI::DelayedPause() {
    // Stopping the earlier attempt keeps repeated requests from running side by side.
    _tryToPause.Stop();
    _tryToPause = Start(TryToPause(5));
}

Routine GameUI::TryToPause(float maxTime) {
    float waited = 0;
    // Tries again each frame because a goal banner or a splash may block the pause at first. It
    // ends with the first attempt that reports true, or after maxTime seconds of game time.
    while (waited < maxTime) {
        if (OnAndroidBackButtonClick(false)) co_return;
        waited += Time::Delta();
        co_await NextFrame();
    }
}

// Retry.

void GameUI::OnClickRetry() {
    OstwinAdapter::ShowInterstitial();
    const GameMode mode = Mode();
    // A mode in neither group, such as Multiplayer, does nothing beyond the call above.
    if (FootballFamily(mode))
        OnClickRetryFootball();
    else if (mode == FootballMission || mode == FootballKoth)
        OnClickRetryFootballMission();
}

void GameUI::OnClickRetryFootball() {
    ShowPanel(_activeControlPanel, true);
    if (KothStars) KothStars->SetActive(false);
    BaseScene* scene = SceneScript();
    if (scene) {
        // The new round is set up first and then held, so that it waits behind the splash for the
        // start tap.
        scene->Retry();
        scene->Pause();
    }
    GameManager* game = GameManager::Instance();
    // More than 1 is the same limit as in LateInitializeFootball. The offer sets the counter back
    // to 0, so the next two retries raise it to 1 and 2 and the third can show the offer again.
    if (VideoReady() && game && game->normalMatchCounter > 1 && Mode() != Tournament) {
        ShowPanel(_activeControlPanel, false);
        ShowPanel(panelPauseMenu, false);
        ShowSpecialOfferSplash();
        if (_hudUiScript) _hudUiScript->HidePauseText();
        game->normalMatchCounter = 0;
    } else {
        ShowTutorialSplash();
        if (game) game->normalMatchCounter += 1;
    }
    // Only the menu and its flag are cleared here. The scene stays paused, because the splash now
    // on screen will start it.
    _pauseMenuVisible = false;
    ShowPanel(panelPauseMenu, false);
    if (_hudUiScript) _hudUiScript->HidePauseText();
}

void GameUI::OnClickRetryFootballMission() {
    // The retry can come from the end of the match as well as from the pause menu, so both are
    // closed.
    ShowPanel(panelGameOverMenu, false);
    ShowPanel(_activeControlPanel, true);
    if (BaseScene* scene = SceneScript()) {
        scene->Retry();
        scene->Pause();
    }
    ShowTutorialSplash();
    _pauseMenuVisible = false;
    ShowPanel(panelPauseMenu, false);
    if (_hudUiScript) _hudUiScript->HidePauseText();
}

// Only reports the restart and does not carry it out; OnClickRetry does that.
void GameUI::ClickRetryBeforeEnd() {
    OstwinAdapter::ShowInterstitial();
    const MatchSettings& match = MatchSettings::Current();
    if (Mode() != Football && Mode() != SecretSoccer) return;
    // The key names the mode and whether the computer plays the second side: Football against the
    // computer gives GameRestart1P, with the level as its value.
    const char* key = Mode() == Football ? (match.p2AIOn ? "GameRestart1P" : "GameRestart2P")
                                         : (match.p2AIOn ? "GameRestartSuperSoccer1P" : "GameRestartSuperSoccer2P");
    AnalyticsManager::LogEventCustom(AnalyticsManager::KeltoCustomEventType::GameResult,
                                     {{key, std::to_string(match.level)}});
}

// The on-screen controls.

void GameUI::SetAxis(const std::string& name, float value) {
    // Without virtual controls the value is dropped, so the button handlers need no test of their
    // own.
    if (VirtualInput* controls = VirtualControls()) controls->SetAxis(name, value);
}

// The last press wins, and the flags remember what is still held. Holding left gives -1, adding
// right gives 1, and letting go of right returns to -1 because left is still down.
void GameUI::OnBtnDownP1Left() {
    _btnP1LeftDown = true;
    SetAxis(P1HorizontalVirtualAxisName, -1);
}
void GameUI::OnBtnUpP1Left() {
    _btnP1LeftDown = false;
    // Falls to 0 only if right is not held; otherwise the car would stop under a pressed button.
    SetAxis(P1HorizontalVirtualAxisName, _btnP1RightDown ? 1 : 0);
}
void GameUI::OnBtnDownP1Right() {
    _btnP1RightDown = true;
    SetAxis(P1HorizontalVirtualAxisName, 1);
}
void GameUI::OnBtnUpP1Right() {
    _btnP1RightDown = false;
    SetAxis(P1HorizontalVirtualAxisName, _btnP1LeftDown ? -1 : 0);
}
// Player 2's pair follows the same rule with flags and an axis of its own, so the two players
// never disturb each other.
void GameUI::OnBtnDownP2Left() {
    _btnP2LeftDown = true;
    SetAxis(P2HorizontalVirtualAxisName, -1);
}
void GameUI::OnBtnUpP2Left() {
    _btnP2LeftDown = false;
    SetAxis(P2HorizontalVirtualAxisName, _btnP2RightDown ? 1 : 0);
}
void GameUI::OnBtnDownP2Right() {
    _btnP2RightDown = true;
    SetAxis(P2HorizontalVirtualAxisName, 1);
}
void GameUI::OnBtnUpP2Right() {
    _btnP2RightDown = false;
    SetAxis(P2HorizontalVirtualAxisName, _btnP2LeftDown ? -1 : 0);
}
// Only one button drives the vertical axis, so a release can go straight to 0 and no flag is
// needed.
void GameUI::OnBtnDownP1Up() {
    SetAxis(P1VerticalVirtualAxisName, 1);
}
void GameUI::OnBtnUpP1Up() {
    SetAxis(P1VerticalVirtualAxisName, 0);
}
void GameUI::OnBtnDownP2Up() {
    SetAxis(P2VerticalVirtualAxisName, 1);
}
void GameUI::OnBtnUpP2Up() {
    SetAxis(P2VerticalVirtualAxisName, 0);
}

void GameUI::ResetControls() {
    // The flags have to go along with the axes. A stale one would make the next release of the
    // opposite button steer the car with nothing held.
    _btnP1LeftDown = _btnP1RightDown = _btnP2LeftDown = _btnP2RightDown = false;
    for (const std::string* name : {&P1HorizontalVirtualAxisName, &P2HorizontalVirtualAxisName,
                                    &P1VerticalVirtualAxisName, &P2VerticalVirtualAxisName})
        SetAxis(*name, 0);
}

void GameUI::HideAllPanels() {
    // Leaves the football panel, the splashes and _pauseMenuVisible as they are, and does not
    // change whether the scene is paused.
    for (const Ref<SceneObject>* panel : {&panel1PControls, &panel2PControls, &panelPauseMenu, &panelGameOverMenu})
        ShowPanel(*panel, false);
}

}  // namespace kelto
