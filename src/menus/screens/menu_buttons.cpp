/*
 * Turns taps on menu buttons into screen changes. One kind asks the menu screen it found at start,
 * two look up the menu handler above them at each tap, and one raises a static event with the name
 * of a scene. The tapped kinds register with the Button on their own object when enabled and leave
 * it when disabled, through the shared helpers Listen and StopListening.
 */
#include "menus/screens/menu_buttons.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "menus/screens/menu_handler.h"
#include "menus/screens/menu_screen.h"

namespace kelto {

KELTO_COMPONENT(MenuButton);
KELTO_COMPONENT(MenuBackButton);
KELTO_COMPONENT(LaunchMenuButton);
KELTO_COMPONENT(TransitionMenuButton);
KELTO_COMPONENT(MenuSlider);

namespace {

// Only its address matters, as the key under which the event's empty handler is registered.
const int keepsEventFilled = 0;

// Looked up at tap time rather than stored, so it follows the button's current parents. Null,
// without a screen above or a handler on that screen, makes the tap do nothing.
MenuHandler* HandlerAbove(const Component& button) {
    auto* screen = button.Owner().GetInParent<MenuScreenBase>();
    return screen ? screen->MenuHandlerScript() : nullptr;
}

// Removing first keeps one registration however often the component is enabled. The handler holds
// a reference to the component, so it has to be taken off through StopListening before the
// component goes.
template <class Self>
void Listen(Self& self) {
    if (auto* button = self.template Get<Button>()) {
        button->onClick.Remove(self);
        button->onClick.Add(self, [&self] { self.OnClick(); });
    }
}

void StopListening(const Component& self) {
    if (auto* button = self.Get<Button>()) button->onClick.Remove(self);
}

}  // namespace

void MenuButton::Describe(Type<MenuButton>& type) {
    type.Field("isBackButton", &MenuButton::isBackButton)
        .Field("targetMenu", &MenuButton::targetMenu)
        .Operation("Transition", &MenuButton::Transition);
}

void MenuButton::OnStart() {
    auto* screen = Owner().GetInParent<MenuScreenBase>();
    parentScreen = Ref<Component>(screen);
    if (!screen)
        Log::Error("IMenuScreen was not found. One of the MenuButton parents needs to have an IMenuScreen component");
}

// The reference is stored as a plain Component, so each use casts it back; the result is null when
// no screen was found at start.
MenuScreenBase* MenuButton::Parent() const {
    return dynamic_cast<MenuScreenBase*>(parentScreen.Get());
}

// A back button ignores `targetMenu`; the screen's own back-stack decides where it leads.
void MenuButton::Transition() {
    MenuScreenBase* screen = Parent();
    if (!screen) return;
    if (isBackButton)
        screen->TransitionToPreviousScreen();
    else
        screen->TransitionToNextScreen(targetMenu);
}

void MenuBackButton::Describe(Type<MenuBackButton>& type) {
    type.Operation("OnClick", &MenuBackButton::OnClick);
}

void MenuBackButton::OnEnable() {
    Listen(*this);
}

void MenuBackButton::OnDisable() {
    StopListening(*this);
}

void MenuBackButton::OnClick() {
    if (MenuHandler* handler = HandlerAbove(*this)) handler->TransitionToPreviousScreen();
}

void LaunchMenuButton::Describe(Type<LaunchMenuButton>& type) {
    type.Field("menuToLaunch", &LaunchMenuButton::_menuToLaunch).Operation("OnClick", &LaunchMenuButton::OnClick);
}

void LaunchMenuButton::OnEnable() {
    Listen(*this);
}

void LaunchMenuButton::OnDisable() {
    StopListening(*this);
}

void LaunchMenuButton::OnClick() {
    if (MenuHandler* handler = HandlerAbove(*this)) handler->TransitionToNextScreen(_menuToLaunch);
}

// Filled once during static initialisation. The empty handler has a key of its own, so other
// listeners that remove themselves by their keys leave it in place.
Event<std::string> TransitionMenuButton::OnTransitionMenuButtonOnClick = [] {
    Event<std::string> event;
    event.Add(&keepsEventFilled, [](std::string) {});
    return event;
}();

void TransitionMenuButton::Describe(Type<TransitionMenuButton>& type) {
    type.Field("menuToLoad", &TransitionMenuButton::_menuToLoad).Operation("OnClick", &TransitionMenuButton::OnClick);
}

void TransitionMenuButton::OnEnable() {
    Listen(*this);
}

void TransitionMenuButton::OnDisable() {
    StopListening(*this);
}

// Neither a screen nor the handler is consulted here; the change of scene is left to whoever
// listens to the event.
void TransitionMenuButton::OnClick() {
    OnTransitionMenuButtonOnClick.Raise(_menuToLoad);
}

void MenuSlider::Describe(Type<MenuSlider>& type) {
    type.Field("visible", &MenuSlider::visible).Operation("Toggle", &MenuSlider::Toggle);
}

void MenuSlider::OnEnable() {
    myAnimator = Ref<Animator>(Get<Animator>());
}

}  // namespace kelto
