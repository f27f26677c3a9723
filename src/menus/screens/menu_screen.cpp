/*
 * Drives a menu screen's part of a switch. Show and Hide only set animator triggers; the rest
 * waits for the clips' end events, which report to the menu handler, run the screen's own steps
 * and, after a hide, switch the object off. Requests for another screen go to the handler found
 * among the parents, and do nothing when there is none.
 */
#include "menus/screens/menu_screen.h"

#include "core/game/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "menus/screens/menu_handler.h"

namespace kelto {

KELTO_COMPONENT(MenuScreenBase);

void MenuScreenBase::Describe(Type<MenuScreenBase>& type) {
    // The clips' end events call the two finished operations by these quoted names, so a name
    // changed here must change in the content too.
    type.Field("firstSelectedButton", &MenuScreenBase::firstSelectedButton)
        .Field("objects", &MenuScreenBase::objects)
        .Operation("InTransitionFinished", &MenuScreenBase::InTransitionFinished)
        .Operation("OutTransitionFinished", &MenuScreenBase::OutTransitionFinished)
        .Operation("TransitionToPreviousScreen", &MenuScreenBase::TransitionToPreviousScreen);
}

void MenuScreenBase::OnCreate() {
    if (GameManager* game = GameManager::Instance()) {
        _gman = Ref<GameManager>(game);
        game->matchSettings.demoMode = true;
    }
    _animator = Ref<Animator>(Get<Animator>());
    _rectTransform = Ref<RectTransform>(Get<RectTransform>());
    _canvasGroup = Ref<CanvasGroup>(Get<CanvasGroup>());
}

void MenuScreenBase::OnStart() {
    _menuHandlerScript = Ref<MenuHandler>(Owner().GetInParent<MenuHandler>());
    if (!_menuHandlerScript)
        Log::Error("MenuHandler was not found. There has to be a MenuHandler component in the Canvas");
}

// Each enabling arms the flag again, so OnFirstFrame runs once per visit and not once per
// lifetime.
void MenuScreenBase::OnEnable() {
    _firstFrame = true;
}

void MenuScreenBase::OnFrame() {
    if (!_firstFrame) return;
    // Cleared before the call, so that an override which switches the object off and on again
    // keeps the flag that OnEnable sets.
    _firstFrame = false;
    OnFirstFrame();
}

void MenuScreenBase::OnFirstFrame() {
    // Pointers and touches are the only input of the menus: `firstSelectedButton` waits for a focus to give.
}

MenuHandler* MenuScreenBase::MenuHandlerScript() {
    if (!_menuHandlerScript) _menuHandlerScript = Ref<MenuHandler>(Owner().GetInParent<MenuHandler>());
    return _menuHandlerScript.Get();
}

void MenuScreenBase::Show() {
    // The end of a hide leaves the object inactive, so it is switched on before the trigger is
    // set.
    Owner().SetActive(true);
    if (_animator) _animator->SetTrigger("Show");
}

void MenuScreenBase::Hide() {
    // The object stays active until the hide animation ends.
    if (_animator) _animator->SetTrigger("Hide");
}

void MenuScreenBase::TransitionToNextScreen(Menus toMenu) {
    if (MenuHandler* handler = MenuHandlerScript()) handler->TransitionToNextScreen(toMenu);
}

void MenuScreenBase::TransitionToPreviousScreen() {
    if (MenuHandler* handler = MenuHandlerScript()) handler->TransitionToPreviousScreen();
}

void MenuScreenBase::OnAppleTVBackButtonClick() {
    TransitionToPreviousScreen();
}

void MenuScreenBase::InTransitionFinished() {
    // The handler is told first, so a step in DidEnterMenu or a listener of Entered that asks for
    // another screen does so after this switch was reported.
    if (MenuHandler* handler = MenuHandlerScript()) handler->ScreenShown();
    DidEnterMenu();
    Entered.Raise();
}

void MenuScreenBase::OutTransitionFinished() {
    if (MenuHandler* handler = MenuHandlerScript()) handler->ScreenHidden();
    // Both overrides in the game only hide or destroy objects, so the second call is harmless and kept.
    DidExitMenu();
    Owner().SetActive(false);
    DidExitMenu();
}

}  // namespace kelto
