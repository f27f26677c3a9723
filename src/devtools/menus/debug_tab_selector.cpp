/*
 * Shows at most one page of a tab set, chosen by name.
 */
#include "devtools/menus/debug_tab_selector.h"

#include "core/utilities/debug.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(DebugTabSelector);

void DebugTabSelector::Describe(Type<DebugTabSelector>& type) {
    type.Field("Tabs", &DebugTabSelector::Tabs).Operation("OnClickSelectTab", &DebugTabSelector::OnClickSelectTab).DebugTool();
}

void DebugTabSelector::OnClickSelectTab(std::string tabName) {
    if (!Tabs) {
        Debug::Log("DebugMenu: Tabs not found", &Owner());
        return;
    }
    // A name that no page has closes them all, and so does a second press for the page that is
    // already open.
    for (SceneObject* page : Tabs->Children()) page->SetActive(page->Name() == tabName ? !page->ActiveSelf() : false);
}

}  // namespace kelto
