/*
 * Runs menus through show and close routines and lets a manager track the current one. Showing
 * activates the object and plays the in animation; closing plays the out animation, calls back,
 * then destroys or deactivates the object. MenuManager shows the next menu from the callback of
 * the one closing and puts the old one on a stack for Back. GetMenu makes menus from templates and
 * keeps those that outlive closing.
 */
#include "menus/screens/menu.h"

#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "menus/screens/ui_scaling.h"
#include "ui/tweens/animation_scriptable.h"

namespace kelto {

KELTO_COMPONENT(Menu);
KELTO_COMPONENT(MenuManager);
KELTO_COMPONENT(PrizeMachineMenu);

void Menu::Describe(Type<Menu>& type) {
    // ShowMenu and CloseMenu lead to Open and Close, which take no callback but call the virtual
    // methods, so overrides still apply.
    type.Field("inAnimation", &Menu::_inAnimation)
        .Field("outAnimation", &Menu::_outAnimation)
        .Field("destroyOnClose", &Menu::_destroyOnClose)
        .Operation("ShowMenu", &Menu::Open)
        .Operation("CloseMenu", &Menu::Close);
}

// A hidden menu shows itself first: a routine runs only on an active object.
void Menu::ShowMenu(Callback onShowComplete) {
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
    Start(ShowRoutine(std::move(onShowComplete)));
}

void Menu::CloseMenu(Callback onCloseComplete) {
    Start(CloseRoutine(std::move(onCloseComplete)));
}

Routine Menu::Play(const AnimationScriptable* animation) {
    // Without an animation this ends at once, and the caller's callback follows without a wait.
    if (!animation) co_return;
    Ref<SceneObject> target(&Owner());
    if (auto* background = Owner().GetInChildren<MenuBackground>(true)) target = &background->Owner();
    co_await animation->AnimationRoutine(target, 0, {});
}

Routine Menu::ShowRoutine(Callback onShowComplete) {
    // Repeated here because GetShowRoutine reaches this routine without passing through ShowMenu.
    if (!Owner().ActiveInHierarchy()) Owner().SetActive(true);
    co_await Play(_inAnimation);
    if (onShowComplete) onShowComplete();
}

Routine Menu::CloseRoutine(Callback onCloseComplete) {
    co_await Play(_outAnimation);
    // Runs while this menu still exists and is active; the manager uses it to start the next one
    // before this one goes.
    if (onCloseComplete) onCloseComplete();
    if (_destroyOnClose)
        DestroyMenu();
    else
        DisableMenu();
}

void Menu::DestroyMenu() {
    SceneObject::Destroy(Owner());
}

void Menu::DisableMenu() {
    Owner().SetActive(false);
}

void MenuManager::Describe(Type<MenuManager>& type) {
    type.Field("menus", &MenuManager::_menus);
}

Routine MenuManager::Init() {
    _cachedMenus.clear();
    co_await NextFrame();
}

void MenuManager::ShowMenu(Menu& menu) {
    // The next menu may be destroyed while the old one plays its closing animation; the Ref lets
    // the callback notice.
    Ref<Menu> next(&menu);
    if (Menu* active = _activeMenu.Get()) {
        _menuHistory.push(_activeMenu);
        active->CloseMenu([this, next] {
            if (!next) return;
            // Until this point ActiveMenu() still returns the menu that is closing.
            _activeMenu = next;
            next->ShowMenu();
        });
        return;
    }
    _activeMenu = next;
    menu.ShowMenu();
}

void MenuManager::Back() {
    while (!_menuHistory.empty()) {
        Ref<Menu> previous = _menuHistory.top();
        _menuHistory.pop();
        // Menus destroyed since they were pushed are dropped: with A below a destroyed B, B is
        // skipped and A is shown.
        if (!previous) continue;
        _activeMenu = previous;
        previous->ShowMenu();
        return;
    }
}

// A menu that is only put away when it closes is kept and handed out again; one destroyed on close is made afresh.
Menu* MenuManager::GetMenu(std::type_index type, const std::function<bool(const Menu&)>& isOfType) {
    if (auto cached = _cachedMenus.find(type); cached != _cachedMenus.end()) {
        if (cached->second) return cached->second.Get();
        _cachedMenus.erase(cached);
    }
    for (const Template* menuTemplate : _menus) {
        if (!menuTemplate) continue;
        // The type is tested on the prototype, so templates that do not match are never
        // instantiated.
        const Menu* prototype = menuTemplate->Prototype().Get<Menu>();
        if (!prototype || !isOfType(*prototype)) continue;
        SceneObject& made = Assets::Instantiate(*menuTemplate, {}, &Owner());
        Menu* menu = made.Get<Menu>();
        if (menu && !menu->DestroyOnClose()) _cachedMenus[type] = Ref<Menu>(menu);
        return menu;
    }
    return nullptr;
}

void PrizeMachineMenu::Describe(Type<PrizeMachineMenu>&) {}

}  // namespace kelto
