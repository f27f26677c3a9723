/*
 * Two components that change the set of loaded scenes: one adds a list of scenes on creation, the
 * other loads or unloads a single scene by key press.
 */
#include "core/scenes/add_scenes.h"

#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"

namespace kelto {

KELTO_COMPONENT(AddScenes);
KELTO_COMPONENT(AddSubsctractScene);

void AddScenes::Describe(Type<AddScenes>& type) {
    type.Field("scenesToAdd", &AddScenes::_scenesToAdd);
}

void AddScenes::OnCreate() {
    for (const std::string& scene : _scenesToAdd) World::LoadScene(scene, true);
}

void AddSubsctractScene::Describe(Type<AddSubsctractScene>& type) {
    type.Field("sceneName", &AddSubsctractScene::sceneName);
}

void AddSubsctractScene::OnFrame() {
    const Input* input = EventSystem::CurrentInput();
    // An unset scene name turns the keys off.
    if (!input || sceneName.empty()) return;
    // The two keys are tested independently, so pressing both in one frame asks for the load
    // first, then the unload.
    if (input->GetKeyDown("a")) World::LoadScene(sceneName, true);
    if (input->GetKeyDown("s")) World::UnloadScene(sceneName);
}

}  // namespace kelto
