/*
 * Shows or hides a page by switching the whole object that carries it, not a flag of its own.
 */
#include "devtools/menus/testing_tab.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(TestingTab);

void TestingTab::Describe(Type<TestingTab>& type) {
    type.Field("_tabName", &TestingTab::_tabName).Operation("SetTabActive", &TestingTab::SetTabActive).DebugTool();
}

void TestingTab::SetTabActive(bool active) {
    Owner().SetActive(active);
}

}  // namespace kelto
