#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/events/nb_event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kelto {

/// The resource bar above the menus. The bus's "ShowTopBar" lifts it over every other canvas, for a tutorial
/// that points at a counter, and "HideTopBar" puts it back. The screens' titles stand centred at the top; where
/// the counters would cover one (narrower screens), the bar moves that title left just far enough, clear of the
/// screen's buttons beside it (a back button, a door), and makes it smaller only when even that leaves it too little
/// room. A dialog or popup that would reach up under the counters is moved down, just clear of them.
class TopBar : public Component, public INBEventObserver {
public:
    static void Describe(Type<TopBar>& type);

    static constexpr int TopSortingOrder = 99;

    void EventHappened(const NBEvent& event) override;
    std::string ObserverId() override { return "Top Bar"; }
    int DefaultSortingOrder() const { return _defaultSortingOrder; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void KeepTitlesClear();
    void KeepDialogsClear();
    /// Moves the frame of a dialog or popup down when it would reach up under the counters.
    void KeepClear(const SceneObject& root, SceneObject& frame);
    /// The counters' span, icons and all, in the root canvas's units; none without a canvas or a counter shown.
    std::optional<Rect> Counters() const;

    /// A title as its screen placed it.
    struct Title {
        Ref<SceneObject> object;
        Vec2 position;
        Vec3 scale;
    };
    std::vector<Title> _titles;
    Ref<Component> _placedDialog, _placedPopup;  // the last ones kept clear
    int _defaultSortingOrder = 0;
    bool _observing = false;
};

}  // namespace kelto
