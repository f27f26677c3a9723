/*
 * Turns a click on the button beside it into a grant of a set resource and amount. The start step
 * subscribes to the Button on the same object, if there is one, and the click reads both fields
 * afresh, so a changed amount counts from the next click.
 */
#include "devtools/menus/testing_resource_button.h"

#include "core/game/resource_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"

namespace kelto {

KELTO_COMPONENT(TestingResourceButton);

void TestingResourceButton::Describe(Type<TestingResourceButton>& type) {
    type.Field("_playerResourceType", &TestingResourceButton::_playerResourceType)
        .Field("_amount", &TestingResourceButton::_amount)
        .Operation("OnClick", &TestingResourceButton::OnClick)
        .DebugTool();
}

void TestingResourceButton::OnStart() {
    if (auto* button = Owner().Get<Button>()) button->onClick.Add(*this, [this] { OnClick(); });
}

void TestingResourceButton::OnClick() {
    // Zero, the default, and negative amounts end here, so the button can add but not take away:
    // -5 never reaches the manager.
    if (_amount <= 0) return;
    if (auto* resources = ResourceManager::Instance())
        resources->AddPlayerResource(static_cast<PlayerResourceType>(_playerResourceType), _amount);
}

}  // namespace kelto
