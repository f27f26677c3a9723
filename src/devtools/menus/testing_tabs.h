#pragma once
#include <map>
#include <string>

#include "engine/assets/assets.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kelto {

class Button;
class TestingTab;
class TestingTabButton;

/// The colours of the testing menu's tab buttons, for the page showing and the others.
class TestingMenuColors : public DataAsset {
public:
    static void Describe(Type<TestingMenuColors>& type);

    Color ActiveButtonColor() const { return _activeButtonColor; }
    Color InactiveButtonColor() const { return _inactiveButtonColor; }
    Color ActiveLabelColor() const { return _activeLabelColor; }
    Color InactiveLabelColor() const { return _inactiveLabelColor; }

private:
    Color _activeButtonColor, _inactiveButtonColor, _activeLabelColor, _inactiveLabelColor;
};

/// Shows one page of the testing menu at a time. On its first frame it collects the tab buttons and pages below it
/// that show at that moment, each under its tab name, and opens the default page.
class TestingTabController : public Component {
public:
    static void Describe(Type<TestingTabController>& type);

    /// Shows the page of that name and hides every other one, and marks the buttons; an unknown name changes
    /// nothing.
    void OnTabButtonOnClick(std::string tabName);
    const std::string& DefaultTab() const { return _defaultTab; }
    /// The page collected under that name, or none.
    TestingTab* Tab(const std::string& tabName) const;
    TestingTabButton* TabButton(const std::string& tabName) const;

private:
    void OnStart() override;
    void CreateTabsDict();

    std::string _defaultTab = "general";
    // Under two of one name the first found stays.
    std::map<std::string, Ref<TestingTabButton>> _tabButtonsDict;
    std::map<std::string, Ref<TestingTab>> _tabsDict;
};

/// A tab button: its click opens its page through the controller above it, and its colours say whether that page
/// shows.
class TestingTabButton : public Component {
public:
    static void Describe(Type<TestingTabButton>& type);

    const std::string& TabName() const { return _tabName; }
    bool IsTabButtonActive() const { return _isActive; }
    void SetTabButtonActive(bool active);
    /// The button's image and the label below it take the active or inactive colours.
    void UpdateVisuals();
    void OnTabButtonOnClick();

private:
    void OnStart() override;

    const TestingMenuColors* _menuColors = nullptr;
    std::string _tabName;
    bool _isActive = false;
};

/// A page of the testing menu.
class TestingTab : public Component {
public:
    static void Describe(Type<TestingTab>& type);

    const std::string& TabName() const { return _tabName; }
    void SetTabActive(bool active);

private:
    std::string _tabName;
};

/// Buttons bound to `OnClickSelectTab` with a page's name fold that page open or shut, and shut the others.
class DebugTabSelector : public Component {
public:
    static void Describe(Type<DebugTabSelector>& type);

    void OnClickSelectTab(std::string tabName);

private:
    Ref<SceneObject> Tabs;  // its direct children are the pages
};

}  // namespace kelto
