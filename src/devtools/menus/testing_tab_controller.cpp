/*
 * Keeps pages and tab buttons in step through two maps that share the tab name as key. The start
 * step fills both maps and then opens the default page by the same route a click takes, so there
 * is one place where pages are switched.
 */
#include "devtools/menus/testing_tab_controller.h"

#include "devtools/menus/testing_tab.h"
#include "devtools/menus/testing_tab_button.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(TestingTabController);

void TestingTabController::Describe(Type<TestingTabController>& type) {
    type.Field("_defaultTab", &TestingTabController::_defaultTab)
        .Operation("OnTabButtonOnClick", &TestingTabController::OnTabButtonOnClick)
        .DebugTool();
}

void TestingTabController::OnStart() {
    // The maps must be filled first: opening looks the name up among the pages, and an empty map
    // would turn down the default as unknown.
    CreateTabsDict();
    OnTabButtonOnClick(_defaultTab);
}

void TestingTabController::CreateTabsDict() {
    // Only what shows now is found, so every page starts shown and the default one is opened after.
    for (TestingTabButton* button : Owner().GetAllInChildren<TestingTabButton>())
        _tabButtonsDict.try_emplace(button->TabName(), Ref<TestingTabButton>(*button));
    for (TestingTab* tab : Owner().GetAllInChildren<TestingTab>()) _tabsDict.try_emplace(tab->TabName(), Ref<TestingTab>(*tab));
}

void TestingTabController::OnTabButtonOnClick(std::string tabName) {
    // The pages alone decide whether a name is known. A button without a page of its name does
    // nothing, and the page showing stays open.
    if (!_tabsDict.contains(tabName)) return;
    for (auto& [name, tab] : _tabsDict)
        if (tab) tab->SetTabActive(name == tabName);
    for (auto& [name, button] : _tabButtonsDict)
        if (button) button->SetTabButtonActive(name == tabName);
}

TestingTab* TestingTabController::Tab(const std::string& tabName) const {
    auto found = _tabsDict.find(tabName);
    return found == _tabsDict.end() ? nullptr : found->second.Get();
}

TestingTabButton* TestingTabController::TabButton(const std::string& tabName) const {
    auto found = _tabButtonsDict.find(tabName);
    return found == _tabButtonsDict.end() ? nullptr : found->second.Get();
}

}  // namespace kelto
