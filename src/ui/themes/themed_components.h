#pragma once
#include <string>

#include "core/events/nb_event.h"
#include "engine/scene/component.h"
#include "ui/themes/theme_data.h"

namespace kelto {

/// A piece of the interface that dresses itself in the loaded theme: when enabled, and again whenever the theme
/// is announced as changed.
class ThemeUIChanger : public Component, public INBEventObserver {
public:
    static void Describe(Type<ThemeUIChanger>& type);
    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "ThemedUI_" + Name(); }
    virtual void LoadUI() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Its image shows the theme's sprite of that kind, and hides when no theme has one.
class ThemedSpriteChanger : public ThemeUIChanger {
public:
    using DescribedBase = ThemeUIChanger;
    static void Describe(Type<ThemedSpriteChanger>& type);
    void LoadUI() override;

private:
    ThemeDataScriptableObject::ThemedSprites _spriteType = ThemeDataScriptableObject::ThemedSprites::InfoBoxBG;
};

/// Its sprite renderer shows the theme's piece of arena of that kind, or nothing.
class ThemedLevelGraphicChanger : public ThemeUIChanger {
public:
    using DescribedBase = ThemeUIChanger;
    static void Describe(Type<ThemedLevelGraphicChanger>& type);
    void LoadUI() override;

private:
    ThemeDataScriptableObject::ThemedLevelGraphics _graphicType =
        ThemeDataScriptableObject::ThemedLevelGraphics::Level_1_MidPiece;
};

/// Holds one copy of the theme's effect object of that kind as its child, made anew on every load.
class ThemedGameObjectChanger : public ThemeUIChanger {
public:
    using DescribedBase = ThemeUIChanger;
    static void Describe(Type<ThemedGameObjectChanger>& type);
    void LoadUI() override;
    SceneObject* CurrentObject() const { return currentObject.Get(); }

private:
    ThemeDataScriptableObject::ThemedObjects _objectType = ThemeDataScriptableObject::ThemedObjects::Effects1;
    Ref<SceneObject> currentObject;
};

}  // namespace kelto
