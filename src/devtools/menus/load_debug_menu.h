#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kelto {

class Template;

/// In a debug build, makes a copy of its debug menu as its child, filling it, whenever it is enabled, and removes
/// that copy when it is disabled. In a release build it does nothing.
class LoadDebugMenu : public Component {
public:
    static void Describe(Type<LoadDebugMenu>& type);

    SceneObject* LoadedMenu() const { return _loadedMenu.Get(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    const Template* DebugMenuPrefab = nullptr;
    Ref<SceneObject> _loadedMenu;
};

}  // namespace kelto
