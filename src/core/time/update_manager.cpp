#include "core/time/update_manager.h"

#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

// Each event starts with a handler that does nothing, so that none is ever empty.
const int keepsEventsFilled = 0;

template <class... Args>
Event<Args...> Filled() {
    Event<Args...> event;
    event.Add(&keepsEventsFilled, [](Args...) {});
    return event;
}

}  // namespace

KELTO_COMPONENT(UpdateManager);

Event<> UpdateManager::OnUpdate = Filled<>();
Event<float> UpdateManager::OnUpdateDeltaTime = Filled<float>();
Event<> UpdateManager::OnLateUpdate = Filled<>();
Event<float> UpdateManager::OnLateUpdateDeltaTime = Filled<float>();

void UpdateManager::Describe(Type<UpdateManager>& type) {
    type.Order(-100);  // before the components that it stands in for
}

void UpdateManager::OnFrame() {
    OnUpdate.Raise();
    OnUpdateDeltaTime.Raise(Time::Delta());
}

void UpdateManager::OnLateFrame() {
    OnLateUpdate.Raise();
    OnLateUpdateDeltaTime.Raise(Time::Delta());
}

}  // namespace kelto
