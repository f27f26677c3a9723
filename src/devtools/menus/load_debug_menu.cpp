#include "devtools/menus/load_debug_menu.h"

#include "core/resources/resource_manager.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/build_flags.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_COMPONENT(LoadDebugMenu);
KELTO_COMPONENT(TestingResourceButton);

void LoadDebugMenu::Describe(Type<LoadDebugMenu>& type) {
    type.Field("DebugMenuPrefab", &LoadDebugMenu::DebugMenuPrefab).DebugTool();
}

void LoadDebugMenu::OnEnable() {
    if (!IsDebugBuild()) return;
    if (_loadedMenu) SceneObject::Destroy(*_loadedMenu);
    _loadedMenu = nullptr;
    if (!DebugMenuPrefab) return;
    SceneObject& menu = Assets::Instantiate(*DebugMenuPrefab, {}, &Owner());
    menu.SetLocalScale({1, 1, 1});
    menu.SetLocalPosition({0, 0, 0});
    if (auto* rect = menu.Get<RectTransform>()) {
        rect->anchoredPosition = {0, 0};
        rect->sizeDelta = {0, 0};
    }
    _loadedMenu = Ref<SceneObject>(menu);
}

void LoadDebugMenu::OnDisable() {
    if (!IsDebugBuild()) return;
    if (_loadedMenu) SceneObject::Destroy(*_loadedMenu);
    _loadedMenu = nullptr;
}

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
    if (_amount <= 0) return;
    if (auto* resources = ResourceManager::Instance())
        resources->AddPlayerResource(static_cast<PlayerResourceType>(_playerResourceType), _amount);
}

}  // namespace kelto
