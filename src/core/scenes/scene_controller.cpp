/*
 * Carries a scene change from request to running scene. LoadScene settles which scene is meant and
 * starts LoadRoutine, which covers the screen and asks the world for the load. The engine's report
 * of that load comes back through SceneLoads to OnSceneLoaded, which moves the scene names on and
 * usually starts StartOfScene to uncover the screen and set the time scale. Init has to run first:
 * without its subscription the current scene's name goes stale, and the commercial-break and menu
 * tests read it.
 */
#include "core/scenes/scene_controller.h"

#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_services.h"
#include "core/scenes/scene_loads.h"
#include "core/scenes/transition_screen.h"
#include "engine/base/log.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {


// Case matters: "MainMenu" and "TournamentMenu" both contain "Menu", "CommercialBreak" does not.
bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

KELTO_COMPONENT(SceneController);

void SceneController::Describe(Type<SceneController>& type) {
    type.Field("transitionScreen", &SceneController::_transitionScreen)
        .Field("videoShowRate", &SceneController::_videoShowRate)
        .Field("screenBlitCameraName", &SceneController::screenBlitCameraName);
}

void SceneController::SetTransitionScreen(TransitionScreen* screen) {
    _transitionScreen = Ref<TransitionScreen>(screen);
}

TransitionScreen* SceneController::Screen() const {
    return _transitionScreen.Get();
}

Routine SceneController::Init() {
    Ref<SceneController> self(this);
    // Removing first keeps a repeated Init from handling each load twice.
    SceneLoads::Loaded().Remove(*this);
    SceneLoads::Loaded().Add(*this, [self](const std::string& scene, bool additive) {
        if (self) self->OnSceneLoaded(scene, additive);
    });
    // The scene already active was loaded before the subscription, so no report will name it.
    if (const Scene* active = World::ActiveScene()) _currentScene = active->Name();
    if (auto* screen = Screen()) {
        screen->InitIsDone();
        screen->DoTransitionIn();
    }
    co_await NextFrame();
}

void SceneController::OnDestroy() {
    // The event is static and outlives this component.
    SceneLoads::Loaded().Remove(*this);
}

void SceneController::LoadScene(std::string sceneName) {
    GameServices* game = GameServices::Current();
    // In this mode "Menu" stands for one of two scenes: the tournament's menu after a break or a
    // tournament match, otherwise the main one. The break test below may still replace the result.
    if (sceneName == "Menu" && game && game->GetFlag("SuperSoccerOnly")) {
        const bool fromTournament = _currentScene == CommercialBreak ||
                                    (_currentScene == "Game" && game->MatchGameMode() == GameMode::Tournament);
        sceneName = fromTournament ? "TournamentMenu" : "MainMenu";
    }
    if (IsRequirementsForCommercialBreakMet()) {
        Log::Info("Requirements for commercial break met");
        sceneName = CommercialBreak;
    }
    Start(LoadRoutine(std::move(sceneName)));
}

void SceneController::LoadScene(std::string sceneName, bool loadAdditive, bool checkCommercialBreak) {
    if (checkCommercialBreak && IsRequirementsForCommercialBreakMet()) {
        Log::Info("Requirements for commercial break met");
        sceneName = CommercialBreak;
    }
    if (loadAdditive) {
        World::LoadScene(std::move(sceneName), true);
        return;
    }
    LoadScene(std::move(sceneName));
}

void SceneController::ReloadScene() {
    // A reload is an ordinary change of scene, so a due commercial break can take its place.
    LoadScene(_currentScene);
}

bool SceneController::IsRequirementsForCommercialBreakMet() const {
    GameServices* game = GameServices::Current();
    if (!game) return false;
    // A first run needs the flag and a player past the first-time flow; under the new flow, one
    // round won this season is enough.
    if (game->FirstRun()) {
        if (!game->GetFlag("interstitials_after_FTUE")) return false;
        const bool pastFirstTime =
            game->GetFlag("show_new_ftue") ? game->CurrentSeasonRoundsWon() > 0 : game->FirstTimeFlowDone();
        if (!pastFirstTime) return false;
    }
    if (game->GetFlag("SuperSoccerOnly") && _currentScene == "TournamentMenu") return false;
    // Leaving the break must not lead to another break, or the player would never get out of it.
    if (_currentScene == "Menu" || _currentScene == CommercialBreak) return false;
    if (!game->IsOnline()) return false;
    if (game->AnyBoosterActive()) return false;
    // With a rate of 5 and a last video at 12, a break is due from 17 on.
    return Time::Now() - _lastVideoTime >= _videoShowRate;
}

Routine SceneController::LoadRoutine(std::string sceneName) {
    _nextScene = sceneName;
    // Between two menu scenes the old one stays visible until the load. OnSceneLoaded makes the
    // matching choice and skips the uncovering for its two menus.
    const bool menuToMenu = Contains(_currentScene, "Menu") && Contains(_nextScene, "Menu");
    if (!menuToMenu && Screen()) {
        _isTransitioning = true;
        Routine out = Screen()->GetTransitionOutRoutine();
        co_await out;
        _isTransitioning = false;
    }
    World::LoadScene(sceneName);
}

void SceneController::OnSceneLoaded(const std::string& scene, bool additive) {
    if (additive || scene == "ReplaySceneKelto") return;
    if (scene == "MainMenu" || scene == "TournamentMenu") {
        _lastScene = _currentScene;
        _currentScene = scene;
        _isTransitioning = false;
        NBKeltoEventManager::AddGenericEvent(NBMenuTransitionEvents::ScreenTransitionEnded);
        // The names have already moved on, so the scene just left is _lastScene here.
        if (Contains(_lastScene, "Menu")) return;
        _pauseGame = false;
        Start(StartOfScene());
        return;
    }
    if (scene == "GameUI" || scene == "Controls1P") return;
    _lastScene = _currentScene;
    _currentScene = scene;
    // Replaces whatever pause state the previous scene left; only "Game" starts out paused.
    _pauseGame = scene == "Game";
    Start(StartOfScene());
}

Routine SceneController::StartOfScene() {
    if (Screen()) {
        _isTransitioning = true;
        Routine in = Screen()->GetTransitionInRoutine();
        co_await in;
        _isTransitioning = false;
        NBKeltoEventManager::AddGenericEvent(NBMenuTransitionEvents::ScreenTransitionEnded);
        if (SceneObject* camera = World::FindByPathEnding(screenBlitCameraName)) SceneObject::Destroy(*camera);
    }
    // The game scene stays paused after its transition until the match interface lets it go.
    if (!_pauseGame)
        Time::SetScale(1);
    else if (!_isTransitioning)
        Time::SetScale(0);
}

// While the screen uncovers, only the flag is set, and StartOfScene turns it into time scale 0 at
// its end.
void SceneController::Pause() {
    if (_isTransitioning)
        _pauseGame = true;
    else
        Time::SetScale(0);
}

void SceneController::UnPause() {
    _pauseGame = false;
    Time::SetScale(1);
}

}  // namespace kelto
