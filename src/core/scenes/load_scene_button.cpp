/*
 * Passes a button's click, with the scene name and two options set in its data, on to the scene
 * controller.
 */
#include "core/scenes/load_scene_button.h"

#include "core/scenes/scene_controller.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(LoadSceneButton);

void LoadSceneButton::Describe(Type<LoadSceneButton>& type) {
    type.Field("sceneName", &LoadSceneButton::_sceneName, Required)
        .Field("loadAdditive", &LoadSceneButton::_loadAdditive)
        .Field("checkCommercialBreak", &LoadSceneButton::_checkCommercialBreak)
        .Operation("Click", &LoadSceneButton::Click);
}

// Does nothing when no scene controller exists. It is registered by name above, so renaming the
// operation there breaks data that refers to it.
void LoadSceneButton::Click() {
    if (auto* scenes = SceneController::Instance()) scenes->LoadScene(_sceneName, _loadAdditive, _checkCommercialBreak);
}

}  // namespace kelto
