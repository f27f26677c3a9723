/*
 * Sends a tab button's click up to the controller and paints the button when the result comes back
 * down. The click passes the tab name and leaves the button's own state alone; the controller then
 * calls SetTabButtonActive on the buttons it collected, which stores the flag and repaints. A
 * click on a name without a page therefore leaves the colours as they were.
 */
#include "devtools/menus/testing_tab_button.h"

#include "devtools/menus/testing_menu_colors.h"
#include "devtools/menus/testing_tab_controller.h"
#include "engine/assets/asset_codecs.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kelto {

KELTO_COMPONENT(TestingTabButton);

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

void TestingTabButton::OnTabButtonOnClick() {
    if (auto* controller = Owner().GetInParent<TestingTabController>()) controller->OnTabButtonOnClick(_tabName);
}

void TestingTabButton::SetTabButtonActive(bool active) {
    _isActive = active;
    UpdateVisuals();
}

void TestingTabButton::UpdateVisuals() {
    // The flag is already stored by now, so without a colour asset it is still right and just the
    // painting is left out.
    if (!_menuColors) return;
    if (auto* image = Owner().Get<UiImage>()) image->color = _isActive ? _menuColors->ActiveButtonColor() : _menuColors->InactiveButtonColor();
    if (auto* label = Owner().GetInChildren<Text>(true))
        label->color = _isActive ? _menuColors->ActiveLabelColor() : _menuColors->InactiveLabelColor();
}

}  // namespace kelto
