/*
 * Asks the components of the HUD object in turn and stops at the first that accepts the operation;
 * later ones are not called.
 */
#include "match/scene/match_hud_call.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace kelto {

bool CallMatchHud(std::string_view operation, std::string_view argument) {
    if (SceneObject* hud = World::Find("GameUI"))
        for (const auto& component : hud->Components())
            if (component->Call(operation, argument)) return true;
    Log::Warning("the match HUD has no " + std::string(operation));
    return false;
}

}  // namespace kelto
