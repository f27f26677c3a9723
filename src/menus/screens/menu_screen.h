#pragma once
#include <vector>

#include "core/scenes/menu_ids.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

class Animator;
class CanvasGroup;
class GameManager;
class MenuHandler;
class RectTransform;

/// What the screen switcher asks of a screen.
class IMenuScreen {
public:
    virtual ~IMenuScreen() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void TransitionToNextScreen(Menus toMenu) = 0;
    virtual void TransitionToPreviousScreen() = 0;
    virtual void WillEnterMenu() = 0;
    virtual void WillExitMenu() = 0;
    virtual void DidEnterMenu() = 0;
    virtual void DidExitMenu() = 0;
};

/// The base of every menu screen. A screen appears and leaves by its animator's triggers "Show" and "Hide"; the last
/// event of the show clip calls `InTransitionFinished` and that of the hide clip `OutTransitionFinished`, which
/// commit the switch in the handler. A screen whose clip lacks either event blocks every later switch.
class MenuScreenBase : public Component, public IMenuScreen {
public:
    static void Describe(Type<MenuScreenBase>& type);

    void Show() override;
    void Hide() override;
    void TransitionToNextScreen(Menus toMenu) override;
    void TransitionToPreviousScreen() override;
    /// The ends of the show and of the hide animation.
    virtual void InTransitionFinished();
    virtual void OutTransitionFinished();
    // The screens' own steps of a switch; empty here. `DidExitMenu` runs twice at the end of a hide.
    void WillEnterMenu() override {}
    void WillExitMenu() override {}
    void DidEnterMenu() override {}
    void DidExitMenu() override {}
    virtual void OnAppleTVBackButtonClick();

    /// Raised once the screen has shown and taken its own steps of entering: for pieces that come with a visit.
    Event<> Entered;

    /// The handler among the screen's parents; looked up again while none is known.
    MenuHandler* MenuHandlerScript();

    int ExitDir() const { return _ExitDir; }
    int EnterDir() const { return _EnterDir; }
    void SetExitDir(int direction) { _ExitDir = direction; }
    void SetEnterDir(int direction) { _EnterDir = direction; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    /// Once, in the first frame after the screen was enabled: gives the focus to `firstSelectedButton`.
    virtual void OnFirstFrame();

    Ref<SceneObject> firstSelectedButton;
    // For the screens that move pieces of their own; the base never fills them.
    std::vector<Ref<SceneObject>> objects;
    std::vector<Vec3> origPositions;

    Ref<MenuHandler> _menuHandlerScript;
    Ref<RectTransform> _rectTransform;
    Ref<Animator> _animator;
    Ref<CanvasGroup> _canvasGroup;
    Ref<GameManager> _gman;

private:
    int _ExitDir = -1, _EnterDir = -1;  // no animation reads them; screens may
    bool _firstFrame = false;
};

}  // namespace kelto
