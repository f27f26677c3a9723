#include "core/scenes/scene_loads.h"

#include "engine/scene/world.h"

namespace kelto::SceneLoads {

Event<const std::string&, bool>& Loaded() {
    static Event<const std::string&, bool> loaded;
    static const bool listening = [] {
        // The active scene changes only with a single load, so a load that leaves another one active was additive.
        World::OnSceneLoaded([](const std::string& name) {
            const Scene* active = World::ActiveScene();
            loaded.Raise(name, !active || active->Name() != name);
        });
        return true;
    }();
    (void)listening;
    return loaded;
}

}  // namespace kelto::SceneLoads
