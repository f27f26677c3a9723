/*
 * Puts the current theme's sprites, arena pieces and effect objects onto scene objects. The shared
 * base calls LoadUI on enabling and on each ThemeChanged event, and the derived classes ask
 * ThemeManager for their key and apply the answer. LoadUI can run many times on one object, so
 * each version replaces what the last run left.
 */
#include "ui/themes/themed_components.h"

#include "core/events/nb_kelto_event_manager.h"
#include "engine/app/application.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "ui/themes/theme_manager.h"

namespace kelto {

KELTO_ABSTRACT(ThemeUIChanger);
KELTO_COMPONENT(ThemedSpriteChanger);
KELTO_COMPONENT(ThemedLevelGraphicChanger);
KELTO_COMPONENT(ThemedGameObjectChanger);

void ThemeUIChanger::Describe(Type<ThemeUIChanger>& type) {
    // LoadUI is virtual, so the operation runs the version of the derived class.
    type.Operation("LoadUI", &ThemeUIChanger::LoadUI);
}

void ThemeUIChanger::OnEnable() {
    // Changes announced while the piece was disabled did not reach it, so it loads afresh on every
    // enabling.
    LoadUI();
    NBKeltoEventManager::AddObserver(*this, NBUIEvents::ThemeChanged);
}

void ThemeUIChanger::OnDisable() {
    NBKeltoEventManager::RemoveObserver(*this, NBUIEvents::ThemeChanged);
}

void ThemeUIChanger::EventHappened(const NBEvent&) {
    LoadUI();
}

void ThemedSpriteChanger::Describe(Type<ThemedSpriteChanger>& type) {
    type.Field("spriteType", &ThemedSpriteChanger::_spriteType);
}

void ThemedSpriteChanger::LoadUI() {
    auto* image = Get<UiImage>();
    ThemeManager* themes = ThemeManager::Instance();
    if (!image || !themes) return;
    const auto sprite = themes->GetSprite(_spriteType);
    if (sprite) image->sprite = *sprite;
    // Also switches the image back on when a later theme has the sprite again.
    image->SetEnabled(sprite.has_value());
}

void ThemedLevelGraphicChanger::Describe(Type<ThemedLevelGraphicChanger>& type) {
    type.Field("graphicType", &ThemedLevelGraphicChanger::_graphicType);
}

void ThemedLevelGraphicChanger::LoadUI() {
    auto* renderer = Get<SpriteRenderer>();
    ThemeManager* themes = ThemeManager::Instance();
    if (!renderer || !themes) return;
    // No theme's piece leaves the renderer without a sprite.
    const auto name = themes->GetLevelGraphic(_graphicType);
    const Application* app = Application::Current();
    // A missing name, application or library entry all end as null, and the line below then clears
    // the sprite of the theme before.
    const Sprite* sprite = name && app ? app->Sprites().Find(*name) : nullptr;
    renderer->sprite = sprite ? *sprite : Sprite{};
}

void ThemedGameObjectChanger::Describe(Type<ThemedGameObjectChanger>& type) {
    type.Field("objectType", &ThemedGameObjectChanger::_objectType);
}

void ThemedGameObjectChanger::LoadUI() {
    // The old copy goes first, or every change of theme would add another child. The reference is
    // cleared too, so nothing stale remains if no new object is made.
    if (currentObject) SceneObject::Destroy(*currentObject);
    currentObject = {};
    ThemeManager* themes = ThemeManager::Instance();
    if (!themes) return;
    if (const Template* effect = themes->GetThemedGameObject(_objectType))
        currentObject = Ref<SceneObject>(Assets::Instantiate(*effect, {}, &Owner()));
}

}  // namespace kelto
