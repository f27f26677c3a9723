/*
 * Holds back a scene change until the menu's animations have ended or a time limit has passed.
 * While enabled it listens to the animated elements, whose starts and ends add and remove pending
 * flags, and to the transition buttons, whose click starts the waiting routine. The flags are a
 * plain count: they don't tell which element is still moving.
 */
#include "menus/screens/scene_load_helper.h"

#include "core/scenes/scene_controller.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "menus/screens/menu_buttons.h"
#include "ui/elements/animated_menu_element.h"

namespace kelto {

KELTO_COMPONENT(SceneLoadHelper);

void SceneLoadHelper::Describe(Type<SceneLoadHelper>& type) {
    type.Field("maxWaitTime", &SceneLoadHelper::_maxWaitTime)
        .Operation("Wait", &SceneLoadHelper::Wait)
        .Operation("MarkReady", &SceneLoadHelper::MarkReady)
        .Operation("OnTransitionButtonClick", &SceneLoadHelper::OnTransitionButtonClick);
}

// Every menu element that starts animating holds the scene change until it reports its end.
void SceneLoadHelper::OnEnable() {
    Ref<SceneLoadHelper> self(this);
    AnimatedMenuElement::OnAnimatedMenuElementAnimatingStart.Add(*this, [self](AnimatedMenuElement&) {
        if (self) self->Wait();
    });
    AnimatedMenuElement::OnAnimatedMenuElementAnimatingComplete.Add(*this, [self](AnimatedMenuElement&) {
        if (self) self->MarkReady();
    });
    TransitionMenuButton::OnTransitionMenuButtonOnClick.Add(*this, [self](std::string scene) {
        if (self) self->OnTransitionButtonClick(std::move(scene));
    });
}

// Mirrors OnEnable: a listener added there must be removed here, or enabling the helper again
// would count each animation twice.
void SceneLoadHelper::OnDisable() {
    AnimatedMenuElement::OnAnimatedMenuElementAnimatingStart.Remove(*this);
    AnimatedMenuElement::OnAnimatedMenuElementAnimatingComplete.Remove(*this);
    TransitionMenuButton::OnTransitionMenuButtonOnClick.Remove(*this);
}

void SceneLoadHelper::Wait() {
    _waitingFlags.push_back(true);
}

void SceneLoadHelper::MarkReady() {
    if (!_waitingFlags.empty()) _waitingFlags.pop_back();
}

void SceneLoadHelper::OnTransitionButtonClick(std::string sceneName) {
    // The first click wins; another during the wait does not replace its scene.
    if (!_isLoadingScene && !sceneName.empty()) Start(WaitForSceneLoad(std::move(sceneName)));
}

Routine SceneLoadHelper::WaitForSceneLoad(std::string sceneName) {
    _isLoadingScene = true;
    // Elements that start their exit animation inside this call add their flags before the loop
    // looks. If none is pending by then, the scene loads without waiting a frame.
    AnimatedMenuElement::OnSceneLoading.Raise();
    float waited = 0;
    while (!_waitingFlags.empty()) {
        co_await NextFrame();
        waited += Time::Delta();
        // With a limit of 5 and frames of 0.5 seconds, the tenth frame brings the sum to 5 and the
        // load goes ahead with flags still pending.
        if (waited >= _maxWaitTime) break;
    }
    _isLoadingScene = false;
    if (auto* scenes = SceneController::Instance()) scenes->LoadScene(sceneName);
}

}  // namespace kelto
