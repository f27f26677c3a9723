#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/utilities/singleton_base.h"

namespace kelto {

/// Starts the game: before its first frame it runs the start-up step of every manager in a fixed order, each to its
/// end before the next, records how long each took, assigns the A/B test group and loads the first menu scene.
/// After every scene load it sets up the menu objects that came with it.
class ManagerLoader : public SingletonBase<ManagerLoader> {
public:
    static void Describe(Type<ManagerLoader>& type);

    /// The A/B test may pick another first scene before it loads.
    void SetInitialMenu(std::string menu) { initialMenu = std::move(menu); }
    const std::string& InitialMenu() const { return initialMenu; }
    /// Removes the scene-load handler, then adds it again when asked: it is never there twice.
    void SubscribeToSceneChange(bool subscribe);
    void LoadInitialScene();
    void LoadAdditiveScenes();
    Routine InitializeMenus();
    void OnSceneChange(const std::string& scene, bool additive);

    bool MenuInited() const { return menuInited; }
    /// One entry per step, in order: its key and the game seconds it took.
    const std::vector<std::pair<std::string, float>>& LoadingTimes() const { return managerLoadingTimes; }

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine StartUpRoutine();
    void Record(const char* key);

    std::string initialMenu;
    std::vector<std::string> _additiveScenes;
    Ref<SceneObject> TransitionCanvas;
    bool menuInited = false;
    float coroutineStarted = 0;  // game seconds at the last recorded step
    std::vector<std::pair<std::string, float>> managerLoadingTimes;
};

}  // namespace kelto
