#pragma once
#include <fmt/format.h>

#include <exception>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace kelto::handlers {

/// The first object from `from` up that has an enabled component taking `I`.
template <class I>
SceneObject* Nearest(SceneObject* from) {
    for (SceneObject* at = from; at; at = at->Parent())
        for (const auto& component : at->Components())
            if (component->ActiveAndEnabled() && dynamic_cast<I*>(component.get())) return at;
    return nullptr;
}

/// Calls every enabled handler of `I` on the object. A handler that throws is a fault of its object; the frame
/// and the other pointers go on. A handler that an earlier one disabled or destroyed is not called.
template <class I, class F>
void Send(SceneObject* object, F&& call) {
    if (!object) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->Components())
        if (component->ActiveAndEnabled() && dynamic_cast<I*>(component.get())) handlers.emplace_back(component.get());
    for (const Ref<Component>& handler : handlers) {
        Component* live = handler.Get();
        if (!live || !live->ActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<I*>(live));
        } catch (const std::exception& error) {
            Log::Fault(fmt::format("{}: {}", live->DebugName(), error.what()));
        }
    }
}

}  // namespace kelto::handlers
