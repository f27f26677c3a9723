/*
 * Swaps a sprite for its lit version when the object starts. OnStart checks both switches and the
 * device before it calls LoadLightSprites, which takes the first of three candidate names that the
 * registry knows. A direct call to LoadLightSprites skips those checks.
 */
#include "ui/sprites/normal_map_material.h"

#include <string_view>

#include "core/data/asset_manager.h"
#include "core/game/game_manager.h"
#include "engine/base/log.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(NormalMapMaterial);

namespace {

// Searches from the beginning after each cut, so a match formed by a cut goes too: "_r_reded"
// without "_red" ends up empty. `part` must not be empty, or the loop would not end.
void Erase(std::string& text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

// The name a sprite has on both sides of the field.
std::string WithoutSide(std::string name) {
    Erase(name, "_red");
    Erase(name, "_blue");
    return name;
}

}  // namespace

void NormalMapMaterial::Describe(Type<NormalMapMaterial>& type) {
    type.Field("enableNormalMaps", &NormalMapMaterial::enableNormalMaps)
        .Field("loadLightSprites", &NormalMapMaterial::loadLightSprites);
}

void NormalMapMaterial::OnStart() {
    if (enableNormalMaps && GameManager::DeviceCanHandleNormalMaps() && loadLightSprites) LoadLightSprites();
}

bool NormalMapMaterial::LoadLightSprites() {
    SpriteRenderer* renderer = Get<SpriteRenderer>();
    const AssetManager* registry = AssetManager::Instance();
    if (!renderer || !registry) return false;
    const std::string name = renderer->sprite.name;
    // For "puck_red" these are "puck_red_light", "puck_red" and "puck_light".
    for (const std::string& candidate : {name + "_light", name, WithoutSide(name) + "_light"}) {
        if (const Sprite* lit = registry->GetSprite(candidate, true)) {
            renderer->sprite = *lit;
            return true;
        }
    }
    Log::Warning("Couldn't find light version of the sprite for: " + WithoutSide(name));
    return false;
}

}  // namespace kelto
