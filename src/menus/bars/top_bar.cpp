#include "menus/bars/top_bar.h"

#include "core/events/nb_kelto_event_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"

namespace kelto {

KELTO_COMPONENT(TopBar);

namespace {
constexpr const char* ShowEvent = "ShowTopBar";
constexpr const char* HideEvent = "HideTopBar";
}  // namespace

void TopBar::Describe(Type<TopBar>&) {}

// The order it starts with is the one it returns to, captured once.
void TopBar::OnCreate() {
    if (auto* canvas = Get<Canvas>()) _defaultSortingOrder = canvas->sortOrder;
}

void TopBar::OnEnable() {
    if (_observing) return;
    NBKeltoEventManager::AddObserver(*this, ShowEvent);
    NBKeltoEventManager::AddObserver(*this, HideEvent);
    _observing = true;
}

void TopBar::OnDisable() {
    if (!_observing) return;
    NBKeltoEventManager::RemoveObserver(*this, ShowEvent);
    NBKeltoEventManager::RemoveObserver(*this, HideEvent);
    _observing = false;
}

void TopBar::EventHappened(const NBEvent& event) {
    auto* canvas = Get<Canvas>();
    if (!canvas) return;
    if (event.EventName == ShowEvent) canvas->sortOrder = TopSortingOrder;
    if (event.EventName == HideEvent) canvas->sortOrder = _defaultSortingOrder;
}

}  // namespace kelto
