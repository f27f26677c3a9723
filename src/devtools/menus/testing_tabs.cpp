/*
 * Switches the pages of the testing menu in two independent ways. With the controller, a tab
 * button sends its name up, the controller looks it up in the maps it filled at the start, then
 * switches the pages and has the buttons repaint. The DebugTabSelector keeps no maps and no state:
 * it walks the children of Tabs at every click and goes by their object names.
 */
#include "devtools/menus/testing_tabs.h"

#include "core/utilities/debug.h"
#include "engine/assets/asset_codecs.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kelto {

KELTO_DATA(TestingMenuColors);
KELTO_COMPONENT(TestingTabController);
KELTO_COMPONENT(TestingTabButton);
KELTO_COMPONENT(TestingTab);
KELTO_COMPONENT(DebugTabSelector);

void TestingMenuColors::Describe(Type<TestingMenuColors>& type) {
    type.Field("_activeButtonColor", &TestingMenuColors::_activeButtonColor)
        .Field("_inactiveButtonColor", &TestingMenuColors::_inactiveButtonColor)
        .Field("_activeLabelColor", &TestingMenuColors::_activeLabelColor)
        .Field("_inactiveLabelColor", &TestingMenuColors::_inactiveLabelColor);
}

void TestingTabController::Describe(Type<TestingTabController>& type) {
    type.Field("_defaultTab", &TestingTabController::_defaultTab)
        .Operation("OnTabButtonOnClick", &TestingTabController::OnTabButtonOnClick)
        .DebugTool();
}

void TestingTabController::OnStart() {
    // Collecting comes before opening, because the opening rejects a name that is not yet in the
    // page map.
    CreateTabsDict();
    OnTabButtonOnClick(_defaultTab);
}

// Tab names need to be unique among pages and among buttons: a second one of the same name gets no
// entry, so the controller does not switch it later.
void TestingTabController::CreateTabsDict() {
    // Only what shows now is found, so every page starts shown and the default one is opened after.
    for (TestingTabButton* button : Owner().GetAllInChildren<TestingTabButton>())
        _tabButtonsDict.try_emplace(button->TabName(), Ref<TestingTabButton>(*button));
    for (TestingTab* tab : Owner().GetAllInChildren<TestingTab>()) _tabsDict.try_emplace(tab->TabName(), Ref<TestingTab>(*tab));
}

void TestingTabController::OnTabButtonOnClick(std::string tabName) {
    // Checked before anything is hidden, so an unknown name cannot leave the menu without a page.
    if (!_tabsDict.contains(tabName)) return;
    for (auto& [name, tab] : _tabsDict)
        if (tab) tab->SetTabActive(name == tabName);
    // Buttons are marked by the same comparison as the pages, so with "general" chosen the button
    // of that name turns active and the others inactive.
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

void TestingTabButton::Describe(Type<TestingTabButton>& type) {
    type.Field("_menuColors", &TestingTabButton::_menuColors)
        .Field("_tabName", &TestingTabButton::_tabName)
        .Field("_isActive", &TestingTabButton::_isActive)
        .Operation("OnTabButtonOnClick", &TestingTabButton::OnTabButtonOnClick)
        .DebugTool();
}

void TestingTabButton::OnStart() {
    if (auto* button = Owner().Get<Button>()) button->onClick.Add(*this, [this] { OnTabButtonOnClick(); });
}

// The button does not mark itself here; its colours change when the controller calls back through
// SetTabButtonActive.
void TestingTabButton::OnTabButtonOnClick() {
    if (auto* controller = Owner().GetInParent<TestingTabController>()) controller->OnTabButtonOnClick(_tabName);
}

// Overwrites the described value of the flag, which holds just until the controller first opens a
// page.
void TestingTabButton::SetTabButtonActive(bool active) {
    _isActive = active;
    UpdateVisuals();
}

void TestingTabButton::UpdateVisuals() {
    if (!_menuColors) return;
    if (auto* image = Owner().Get<UiImage>()) image->color = _isActive ? _menuColors->ActiveButtonColor() : _menuColors->InactiveButtonColor();
    if (auto* label = Owner().GetInChildren<Text>(true))
        label->color = _isActive ? _menuColors->ActiveLabelColor() : _menuColors->InactiveLabelColor();
}

void TestingTab::Describe(Type<TestingTab>& type) {
    type.Field("_tabName", &TestingTab::_tabName).Operation("SetTabActive", &TestingTab::SetTabActive).DebugTool();
}

void TestingTab::SetTabActive(bool active) {
    Owner().SetActive(active);
}

void DebugTabSelector::Describe(Type<DebugTabSelector>& type) {
    type.Field("Tabs", &DebugTabSelector::Tabs).Operation("OnClickSelectTab", &DebugTabSelector::OnClickSelectTab).DebugTool();
}

void DebugTabSelector::OnClickSelectTab(std::string tabName) {
    if (!Tabs) {
        Debug::Log("DebugMenu: Tabs not found", &Owner());
        return;
    }
    // The named page is toggled and its siblings are hidden. With A showing, choosing B hides A
    // and shows B; choosing B again hides it too and leaves no page. A name that matches no child
    // hides them all, unlike in the controller, where the current page stays.
    for (SceneObject* page : Tabs->Children()) page->SetActive(page->Name() == tabName ? !page->ActiveSelf() : false);
}

}  // namespace kelto
