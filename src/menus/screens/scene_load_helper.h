#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Lets the menu's elements play their exit animations before the scene changes: each animation that starts is
/// waited for until it completes, for at most `_maxWaitTime`. The animated elements call `Wait` and `MarkReady`,
/// the menu's transition buttons `OnTransitionButtonClick`; a delayed load raises
/// `AnimatedMenuElement::OnSceneLoading`, which starts their exit animations.
class SceneLoadHelper : public Component {
public:
    static void Describe(Type<SceneLoadHelper>& type);

    void Wait();
    /// One animation completed; one with none pending is ignored.
    void MarkReady();
    /// Ignored while a delayed load runs.
    void OnTransitionButtonClick(std::string sceneName);
    bool IsLoadingScene() const { return _isLoadingScene; }
    int Waiting() const { return static_cast<int>(_waitingFlags.size()); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine WaitForSceneLoad(std::string sceneName);

    float _maxWaitTime = 5;  // game seconds
    std::vector<bool> _waitingFlags;
    bool _isLoadingScene = false;
};

}  // namespace kelto
