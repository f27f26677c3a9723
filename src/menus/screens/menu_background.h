#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/events/nb_event.h"
#include "core/kelto_type.h"
#include "engine/scene/component.h"
#include "ui/themes/theme_data.h"

namespace kelto {

class SpriteRenderer;

/// The pictures behind the menus for one sport or one season's event.
struct KeltoBackground {
    static void Describe(Type<KeltoBackground>& type);
    KeltoType sType = KeltoType::Football;
    SpecialEventType eType = SpecialEventType::None;
    std::string Background, ArenaLeft, ArenaRight, ArenaRepeatable;  // sprite names
};

/// Four renderers that show one background: the big picture and the arena's left, right and middle strip.
struct KeltoBackgroundUI {
    static void Describe(Type<KeltoBackgroundUI>& type);
    Ref<SpriteRenderer> Background, ArenaLeft, ArenaRight, ArenaRepeatable;
    const KeltoBackground* SB = nullptr;  // the one shown

    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    void SetEnabled(bool enabled);
    /// A white tint with that alpha, on the big picture unless `arenasOnly`, on the arena unless `backgroundOnly`.
    void SetOpacity(float opacity, bool arenasOnly = false, bool backgroundOnly = false);
    void Take(const KeltoBackground& background);
    void TakeFrom(const KeltoBackgroundUI& other);
};

/// The sport's stadium behind the menu screens. A screen about to be entered asks for its sport; the new pictures
/// fade in over one second over the old ones. During a seasonal theme the event's own background stands for every
/// sport that has one.
class MenuBackgroundScript : public Component, public INBEventObserver {
public:
    static void Describe(Type<MenuBackgroundScript>& type);

    static constexpr float FadeSeconds = 1;

    /// The one made last.
    static MenuBackgroundScript* Instance() { return _instance.Get(); }
    /// The event's variant comes from the loaded theme; `eType` takes no part.
    void SetBackground(KeltoType type, SpecialEventType eType);
    const KeltoBackground* FindNewUI(KeltoType type, SpecialEventType eType) const;
    int BackgroundsChanged() const { return backgroundsChanged; }
    const KeltoBackgroundUI& Front() const { return FrontUI; }
    const KeltoBackgroundUI& Back() const { return BackUI; }

    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "BackgroundManager"; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetBackUIasFrontUI();
    void SetFrontUIasNewUI(const KeltoBackground& newUI);
    Routine Switch(int id);

    static inline Ref<MenuBackgroundScript> _instance;
    std::vector<KeltoBackground> Backgrounds;
    std::vector<KeltoBackground> SpecialBackgrounds;
    KeltoBackgroundUI FrontUI, BackUI;
    int backgroundsChanged = 0;  // also names the newest cross-fade
};

}  // namespace kelto
