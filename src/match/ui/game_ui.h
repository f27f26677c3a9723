#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/nb_event.h"
#include "core/game/match_settings.h"
#include "engine/scene/component.h"
#include "match/input/input_manager.h"
#include "match/scene/game_state_event.h"

namespace kelto {

template <class T>
class Type;
class BaseScene;
class GameManager;
class GameOverPanel;
class KeltoHudScript;
class CarBehavior;
class ChargedCar;

/// The rules a match may be offered in return for a video, as the match settings keep them.

/// The in-match overlay's controller, one per match: the control panel of one or two players and the four named
/// axes its buttons drive, the help splash or the special-rules offer before each start, the start tap, pause and
/// resume, the back key, retry, and the end menus that follow the match's end.
class GameUI : public Component, public INBEventObserver {
public:
    static void Describe(Type<GameUI>& type);
    GameUI();
    ~GameUI() override;

    // The axes the on-screen buttons write and the human drivers read.
    static inline std::string P1HorizontalVirtualAxisName = "HorizontalP1";
    static inline std::string P2HorizontalVirtualAxisName = "HorizontalP2";
    static inline std::string P1VerticalVirtualAxisName = "VerticalP1";
    static inline std::string P2VerticalVirtualAxisName = "VerticalP2";

    /// The overlay of the running match; none outside one.
    static GameUI* Find();

    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "GameUI"; }

    // The on-screen steering and jump buttons.
    void OnBtnDownP1Left();
    void OnBtnUpP1Left();
    void OnBtnDownP1Right();
    void OnBtnUpP1Right();
    void OnBtnDownP2Left();
    void OnBtnUpP2Left();
    void OnBtnDownP2Right();
    void OnBtnUpP2Right();
    void OnBtnDownP1Up();
    void OnBtnUpP1Up();
    void OnBtnDownP2Up();
    void OnBtnUpP2Up();
    void ResetControls();

    /// The splash's start button: the match begins. Ignored until the first frame with an arena has been handled.
    void OnTutorialButtonClick();
    void OnClickPause();
    void OnClickUnpause();
    void OnClickBack();
    void OnClickRetry();
    /// The pause menu's retry: it reports the restart; the retry itself is `OnClickRetry`.
    void ClickRetryBeforeEnd();
    /// The back key, or a request to pause: true when it paused the match or left it.
    bool OnAndroidBackButtonClick(bool appPause);
    void OnKeyDown(InputManager::Keys key);
    /// Keeps trying to pause for up to five seconds of frames.
    void DelayedPause();

    void SetHelpText();
    /// What the help splash says wins this match: the text key and what fills it in.
    std::pair<std::string, std::vector<std::string>> HelpLine() const;
    void ShowTutorialSplash();
    void HideAllPanels();

    // The special-rules offer.
    void ShowSpecialOfferSplash();
    void ShowSpecialRulesPopup();
    /// The rule a draw from 0 to 6 gives in that game mode.
    static SpecialRules DrawRule(GameMode gameMode, int draw);
    void StartAd(const std::string& specialRule);
    void StartNormalMatch();
    /// The special-rules offer let run out: a normal match, started from the help splash.
    void OfferTimedOut();
    void StartSpecialRound();
    void ClosePause();
    /// Sets up an accepted rule on the match in progress; the next start tap plays it.
    void SetUpRule(SpecialRules rule);

    // The match's end.
    void GameStateChanged(GameStateEvent state);
    void hideRewardDronesAndShowEndGameMenu();
    void ShowKothStars(int stars, int newStars);
    void ShowSecretSoccerEndMenu();
    void ShowMissionFailed();
    void OnClickLastChance();
    void OnCloseLastChance();
    /// The end panel's continue button: leaves the match.
    void OnClickContinue();

    BaseScene* SceneScript() const;
    KeltoHudScript* Hud() const;
    bool PauseMenuVisible() const { return _pauseMenuVisible; }
    bool Initialized() const { return init; }
    SceneObject* ActiveControlPanel() const { return _activeControlPanel.Get(); }

    /// Set by the match scene while a goal banner or the match's end is up: the back key does nothing.
    bool blockBackButton = false;
    /// Play goes on after a goal without a new round: the banner goes, the controls and the back key come back.
    void HideGoalBanner();
    Ref<SceneObject> GoalMenu;
    Ref<SceneObject> panel1PControls, panel2PControls, panelFootballModeUI, panelPauseMenu, panelGameOverMenu;
    Ref<SceneObject> tutorialSplash, specialOfferSplash;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool pause) override;

    void FindControls();
    void LateInitializeFootball();
    void LateInitializeFootballMission();
    void FootballUpdate();
    void OnClickRetryFootball();
    void OnClickRetryFootballMission();
    void ShowPanel(const Ref<SceneObject>& panel, bool show);
    void ShowOnboarding(bool show);
    /// Calls an operation of the football panel by its name, when the panel has it.
    void CallFootballPanel(std::string_view operation);
    bool FootballPanelHas(std::string_view operation) const;
    void SetStandardMatchLength();
    void ApplyCrazyDraws(CarBehavior& car, bool bonuses);
    /// Hyper mode: 50 more jump charge a second, and a shot charged to the full from the first frame.
    static void ApplyHyperBonuses(ChargedCar& car);
    void SetAxis(const std::string& name, float value);
    void ShowReplayButton();
    /// A recorder films the match, so the end panel offers its replay.
    static bool ReplayAvailable();
    Routine TryToPause(float maxTime);
    Routine DelayedEnding(float t);
    Routine ShowEndMenuLater();
    GameOverPanel* OverPanel() const;
    GameMode Mode() const;

    Ref<SceneObject> retryButton, backButton, backButtonMissionComplete, watchReplyButton, skipMissionButton;
    Ref<SceneObject> P1SingleJump, P1Jump, P2Jump;
    Ref<SceneObject> AlternativeP1Left, AlternativeP1Right, AlternativeP1Jump;
    Ref<SceneObject> CoinCounter, FPSCounter, KothStars, PressToContinue;
    std::vector<Ref<SceneObject>> onBoardingTutorialObjects;
    Ref<KeltoHudScript> _hudUiScript;

    Ref<BaseScene> _sceneScript;
    Ref<SceneObject> _activeControlPanel, _currentPanel;
    bool _btnP1LeftDown = false, _btnP1RightDown = false, _btnP2LeftDown = false, _btnP2RightDown = false;
    bool _pauseMenuVisible = false;
    bool started = false;
    bool init = false;
    bool _Player1Jumped = false, _Player2Jumped = false;
    // The system paused a match that was running; its resume must let it run again.
    bool _pausedByApplication = false;
    float counterValue = 4.15f;  // the goal banner's countdown
    std::function<void()> specialMatchSetupDel;
    RoutineHandle _tryToPause;
};

}  // namespace kelto
