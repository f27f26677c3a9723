#pragma once
#include <string>

#include "core/utilities/singleton_base.h"

namespace kelto {

class TransitionScreen;

/// Every change of the single scene after the start-up: it may put the commercial break in place of the scene asked
/// for, covers the screen, loads, uncovers it, raises `ScreenTransitionEnded` and applies a pause asked for meanwhile.
class SceneController : public SingletonBase<SceneController> {
public:
    static void Describe(Type<SceneController>& type);

    static constexpr const char* CommercialBreak = "CommercialBreak";

    /// Its step of the start-up: follows scene loads from now on, and uncovers the first screen.
    Routine Init();
    /// The scene change of the whole game.
    void LoadScene(std::string sceneName);
    /// With the commercial-break test asked for or not; an additive load happens at once, without a transition.
    void LoadScene(std::string sceneName, bool loadAdditive, bool checkCommercialBreak);
    void ReloadScene();
    /// At once outside a transition; during one, when it ends.
    void Pause();
    void UnPause();
    bool IsRequirementsForCommercialBreakMet() const;

    const std::string& LastScene() const { return _lastScene; }
    const std::string& CurrentScene() const { return _currentScene; }
    const std::string& NextScene() const { return _nextScene; }
    float LastVideoTime() const { return _lastVideoTime; }
    /// The game time at which the last rewarded video ended, watched or not.
    void SetLastVideoTime(float seconds) { _lastVideoTime = seconds; }
    /// Content usually gives it; the menus may change it.
    void SetTransitionScreen(TransitionScreen* screen);
    bool IsTransitioning() const { return _isTransitioning; }
    bool PauseRequested() const { return _pauseGame; }

private:
    void OnDestroy() override;
    Routine LoadRoutine(std::string sceneName);
    Routine StartOfScene();
    void OnSceneLoaded(const std::string& scene, bool additive);
    TransitionScreen* Screen() const;

    Ref<TransitionScreen> _transitionScreen;
    bool _isTransitioning = false;
    bool _pauseGame = true;
    std::string _lastScene, _currentScene, _nextScene;
    float _videoShowRate = 5;  // least game seconds between two breaks
    float _lastVideoTime = 0;
    /// The object that a recording package may leave in a scene after its transition.
    std::string screenBlitCameraName = "ScreenBlitCamera";
};

}  // namespace kelto
