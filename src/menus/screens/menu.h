#pragma once
#include <functional>
#include <map>
#include <stack>
#include <typeindex>
#include <vector>

#include "core/utilities/singleton_base.h"
#include "engine/scene/component.h"

namespace kelto {

class AnimationScriptable;
class Template;

/// A menu of the lighter framework: it shows and closes itself with its tweens, played on its `MenuBackground`
/// child, and is destroyed or only put away when closed.
class Menu : public Component {
public:
    using Callback = std::function<void()>;
    static void Describe(Type<Menu>& type);

    virtual void OnMenuCreated() {}
    virtual void ShowMenu(Callback onShowComplete = nullptr);
    virtual void CloseMenu(Callback onCloseComplete = nullptr);
    virtual Routine GetShowRoutine() { return ShowRoutine(nullptr); }
    virtual Routine GetCloseRoutine() { return CloseRoutine(nullptr); }
    virtual Routine ShowRoutine(Callback onShowComplete);
    virtual Routine CloseRoutine(Callback onCloseComplete);
    virtual void DestroyMenu();
    virtual void DisableMenu();
    // For buttons: shows or closes the menu without a callback.
    void Open() { ShowMenu(); }
    void Close() { CloseMenu(); }

    bool DestroyOnClose() const { return _destroyOnClose; }

protected:
    Routine Play(const AnimationScriptable* animation);

    const AnimationScriptable* _inAnimation = nullptr;
    const AnimationScriptable* _outAnimation = nullptr;
    bool _destroyOnClose = false;
};

/// The base to derive a concrete menu from: `class PrizeMachineMenu : public MenuOf<PrizeMachineMenu>`.
template <class T>
class MenuOf : public Menu {
public:
    using DescribedBase = Menu;
};

/// Makes menus from its templates by type and keeps one of them shown.
class MenuManager : public SingletonBase<MenuManager> {
public:
    static void Describe(Type<MenuManager>& type);
    Routine Init();
    /// Closes the menu shown, if any, then shows this one.
    void ShowMenu(Menu& menu);
    /// The menu shown before; nothing when there is none.
    void Back();
    Menu* ActiveMenu() const { return _activeMenu.Get(); }

    /// A new menu of exactly that type from the first template that has one; none when no template has.
    template <class T>
    T* GetMenu() {
        return dynamic_cast<T*>(GetMenu(typeid(T), [](const Menu& menu) { return typeid(menu) == typeid(T); }));
    }

private:
    Menu* GetMenu(std::type_index type, const std::function<bool(const Menu&)>& isOfType);

    std::vector<const Template*> _menus;
    std::map<std::type_index, Ref<Menu>> _cachedMenus;
    std::stack<Ref<Menu>> _menuHistory;
    Ref<Menu> _activeMenu;
};

/// The prize machine as a menu of this framework.
class PrizeMachineMenu : public MenuOf<PrizeMachineMenu> {
public:
    static void Describe(Type<PrizeMachineMenu>& type);
};

}  // namespace kelto
