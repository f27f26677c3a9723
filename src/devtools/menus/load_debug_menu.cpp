/*
 * Ties the life of one menu copy to this component's enabled state, holding it in _loadedMenu
 * between the two hooks.
 */
#include "devtools/menus/load_debug_menu.h"

#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/build_flags.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_COMPONENT(LoadDebugMenu);

void LoadDebugMenu::Describe(Type<LoadDebugMenu>& type) {
    type.Field("DebugMenuPrefab", &LoadDebugMenu::DebugMenuPrefab).DebugTool();
}

void LoadDebugMenu::OnEnable() {
    if (!IsDebugBuild()) return;
    // A copy still held from before goes first, so that enabling again does not leave two. The
    // reference is cleared straight away because a null prefab ends the method before a new one is
    // stored.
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

}  // namespace kelto
