#pragma once
#include <string>

#include "core/events/nb_event.h"
#include "engine/scene/component.h"

namespace kelto {

/// The resource bar above the menus. The bus's "ShowTopBar" lifts it over every other canvas, for a tutorial
/// that points at a counter, and "HideTopBar" puts it back.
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

    int _defaultSortingOrder = 0;
    bool _observing = false;
};

}  // namespace kelto
