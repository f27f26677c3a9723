#pragma once
#include <string>

#include "core/scenes/menu_ids.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

class Animator;
class IMenuScreen;
class MenuScreenBase;

/// Sends its screen forward to `targetMenu`, or back when it is a back button. Its button calls `Transition`.
class MenuButton : public Component {
public:
    static void Describe(Type<MenuButton>& type);
    void Transition();

private:
    void OnStart() override;
    bool isBackButton = false;
    Menus targetMenu = Menus::Null;
    MenuScreenBase* Parent() const;
    Ref<Component> parentScreen;
};

/// Goes one screen back when tapped.
class MenuBackButton : public Component {
public:
    static void Describe(Type<MenuBackButton>& type);
    void OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Opens `_menuToLaunch` when tapped.
class LaunchMenuButton : public Component {
public:
    static void Describe(Type<LaunchMenuButton>& type);
    void OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    Menus _menuToLaunch = Menus::Null;
};

/// Leaves the menus for another scene once the menu's elements have animated out.
class TransitionMenuButton : public Component {
public:
    static void Describe(Type<TransitionMenuButton>& type);
    /// The scene to load; never without a handler, so raising it never fails.
    static Event<std::string> OnTransitionMenuButtonOnClick;
    void OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    std::string _menuToLoad;
};

/// A sliding panel's animator, kept for content that toggles it.
class MenuSlider : public Component {
public:
    static void Describe(Type<MenuSlider>& type);
    void Toggle() {}

private:
    void OnEnable() override;
    Ref<Animator> myAnimator;
    bool visible = false;
};

}  // namespace kelto
