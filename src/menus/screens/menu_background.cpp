/*
 * Cross-fades the pictures behind the menus between two sets of four renderers, a front and a
 * back. A change moves the front set's sprites to the back, loads the new ones into the front at
 * zero opacity and starts a routine that raises the front over about a second. The change counter
 * doubles as the identity of the running fade, so an older routine stops once a newer change has
 * begun. Requests come from screens through SetBackground and from the theme event, and both end
 * in the same lookup, where the loaded theme's event goes before the sport.
 */
#include "menus/screens/menu_background.h"

#include <algorithm>

#include "core/events/nb_kelto_event_manager.h"
#include "engine/app/application.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "ui/themes/theme_manager.h"

namespace kelto {

KELTO_STRUCT(KeltoBackground);
KELTO_STRUCT(KeltoBackgroundUI);
KELTO_COMPONENT(MenuBackgroundScript);

void KeltoBackground::Describe(Type<KeltoBackground>& type) {
    type.Field("sType", &KeltoBackground::sType)
        .Field("eType", &KeltoBackground::eType)
        .Field("Background", &KeltoBackground::Background)
        .Field("ArenaLeft", &KeltoBackground::ArenaLeft)
        .Field("ArenaRight", &KeltoBackground::ArenaRight)
        .Field("ArenaRepeatable", &KeltoBackground::ArenaRepeatable);
}

void KeltoBackgroundUI::Describe(Type<KeltoBackgroundUI>& type) {
    type.Field("Background", &KeltoBackgroundUI::Background, Required)
        .Field("ArenaLeft", &KeltoBackgroundUI::ArenaLeft, Required)
        .Field("ArenaRight", &KeltoBackgroundUI::ArenaRight, Required)
        .Field("ArenaRepeatable", &KeltoBackgroundUI::ArenaRepeatable, Required);
}

namespace {

// A name the sprite library does not know, or no running application, gives an empty sprite, so
// the picture of the previous background does not linger in that renderer.
void Show(const Ref<SpriteRenderer>& renderer, const std::string& name) {
    if (!renderer) return;
    const Application* app = Application::Current();
    const Sprite* sprite = app ? app->Sprites().Find(name) : nullptr;
    renderer->sprite = sprite ? *sprite : Sprite{};
}

// Replaces the renderer's whole colour, so a tint set on it elsewhere is lost at the next opacity
// change.
void Tint(const Ref<SpriteRenderer>& renderer, float alpha) {
    if (renderer) renderer->color = Color{1, 1, 1, alpha};
}

}  // namespace

void KeltoBackgroundUI::SetEnabled(bool enabled) {
    for (const Ref<SpriteRenderer>* renderer : {&Background, &ArenaLeft, &ArenaRight, &ArenaRepeatable})
        if (*renderer) (*renderer)->SetEnabled(enabled);
}

// With both flags set nothing changes: the first test skips the big picture and the second returns
// before the arena.
void KeltoBackgroundUI::SetOpacity(float opacity, bool arenasOnly, bool backgroundOnly) {
    if (!arenasOnly) Tint(Background, opacity);
    if (backgroundOnly) return;
    Tint(ArenaLeft, opacity);
    Tint(ArenaRight, opacity);
    Tint(ArenaRepeatable, opacity);
}

void KeltoBackgroundUI::Take(const KeltoBackground& background) {
    Show(Background, background.Background);
    Show(ArenaLeft, background.ArenaLeft);
    Show(ArenaRight, background.ArenaRight);
    Show(ArenaRepeatable, background.ArenaRepeatable);
    // Keeps the address, not a copy, so the list that holds the background must not be resized or
    // reordered while it is shown.
    SB = &background;
}

void KeltoBackgroundUI::TakeFrom(const KeltoBackgroundUI& other) {
    auto copy = [](const Ref<SpriteRenderer>& to, const Ref<SpriteRenderer>& from) {
        if (to && from) to->sprite = from->sprite;
    };
    copy(Background, other.Background);
    copy(ArenaLeft, other.ArenaLeft);
    copy(ArenaRight, other.ArenaRight);
    copy(ArenaRepeatable, other.ArenaRepeatable);
    SB = other.SB;
}

void MenuBackgroundScript::Describe(Type<MenuBackgroundScript>& type) {
    type.Field("Backgrounds", &MenuBackgroundScript::Backgrounds)
        .Field("SpecialBackgrounds", &MenuBackgroundScript::SpecialBackgrounds)
        .Field("FrontUI", &MenuBackgroundScript::FrontUI, Required)
        .Field("BackUI", &MenuBackgroundScript::BackUI, Required);
}

void MenuBackgroundScript::OnCreate() {
    _instance = Ref<MenuBackgroundScript>(this);
}

void MenuBackgroundScript::OnEnable() {
    NBKeltoEventManager::AddObserver(*this, NBUIEvents::ThemeChanged);
}

void MenuBackgroundScript::OnDisable() {
    NBKeltoEventManager::RemoveObserver(*this, NBUIEvents::ThemeChanged);
}

void MenuBackgroundScript::EventHappened(const NBEvent&) {
    ThemeManager* themes = ThemeManager::Instance();
    // An event's theme shows its own background, or football's when it has none.
    if (themes && themes->GetThemeEventType() != SpecialEventType::None)
        SetBackground(KeltoType::Football, SpecialEventType::None);
}

// The first match wins in either list. An event with no entry among the special backgrounds falls
// through to the sport's own, and null means that the sport has none either.
const KeltoBackground* MenuBackgroundScript::FindNewUI(KeltoType type, SpecialEventType eType) const {
    if (eType != SpecialEventType::None)
        for (const KeltoBackground& special : SpecialBackgrounds)
            if (special.eType == eType) return &special;
    for (const KeltoBackground& background : Backgrounds)
        if (background.sType == type) return &background;
    return nullptr;
}

void MenuBackgroundScript::SetBackground(KeltoType type, SpecialEventType) {
    ThemeManager* themes = ThemeManager::Instance();
    const SpecialEventType event = themes ? themes->GetThemeEventType() : SpecialEventType::None;
    const KeltoBackground* newUI = FindNewUI(type, event);
    // Compares addresses of list entries: asking for the background already in front neither
    // restarts the fade nor counts as a change. Before the first change `SB` is null, so a found
    // background passes.
    if (!newUI || newUI == FrontUI.SB) return;
    // The back must copy the front's sprites before the front takes the new ones; the other way
    // round both sets would show the new background.
    SetBackUIasFrontUI();
    SetFrontUIasNewUI(*newUI);
    // The first background of a menu scene is there at once.
    if (backgroundsChanged++ == 0) {
        BackUI.Disable();
        FrontUI.SetOpacity(1);
        return;
    }
    // The counter has already gone up, so the second change starts Switch(2). A third one during
    // that fade makes the counter 3, and Switch(2) ends at its next check.
    Start(Switch(backgroundsChanged));
}

void MenuBackgroundScript::SetBackUIasFrontUI() {
    BackUI.TakeFrom(FrontUI);
    BackUI.Enable();
    BackUI.SetOpacity(1);
}

void MenuBackgroundScript::SetFrontUIasNewUI(const KeltoBackground& newUI) {
    FrontUI.Take(newUI);
    FrontUI.Enable();
    FrontUI.SetOpacity(0);
}

Routine MenuBackgroundScript::Switch(int id) {
    float t = 0;
    while (t < FadeSeconds) {
        // A newer change took the renderers over.
        if (backgroundsChanged != id) co_return;
        // Unscaled time keeps the fade running when the game's time scale is zero. The elapsed
        // seconds serve directly as opacity because FadeSeconds is 1; another length would need a
        // division. Frames of 0.4 s give 0.4, 0.8 and then 1, capped from 1.2.
        t += Time::UnscaledDelta();
        FrontUI.SetOpacity(std::min(t, 1.f));
        // The old big picture stays opaque under the new one; only the arena fades.
        BackUI.SetOpacity(1 - std::min(t, 1.f), true);
        co_await NextFrame();
    }
    // Checked again because a change may arrive during the last awaited frame; the back set then
    // belongs to the newer fade and must stay enabled.
    if (backgroundsChanged == id) BackUI.Disable();
}

}  // namespace kelto
