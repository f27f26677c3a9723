/*
 * Registers a few sprite names, asks a prop's material for its lit sprite and checks which name
 * the renderer ends up with. Each case has its own asset manager and prop, and the world is
 * cleared between cases so that no earlier registry can answer.
 */
#include "ui/sprites/normal_map_material.h"

#include <gtest/gtest.h>

#include "core/data/asset_manager.h"
#include "engine/base/log.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

Sprite Named(const char* name) {
    Sprite sprite;
    sprite.name = name;
    return sprite;
}

// The lit version by the sprite's own name first, then the sprite itself, then the lit version shared by both sides.
TEST(NormalMapMaterial, ShowsTheFirstLitVersionTheRegistryHasAndOtherwiseKeepsTheSprite) {
    struct Case {
        const char* shown;
        std::vector<const char*> registered;
        const char* after;  // none: kept, with a warning
    };
    // For props/flag_red the names tried are props/flag_red_light, props/flag_red and
    // props/flag_light, the last without the colour. The blue flag finds none of its own, so the
    // call returns false and the sprite stays.
    for (const Case& c : {Case{"props/flag_red", {"props/flag_red_light", "props/flag_light"}, "props/flag_red_light"},
                          {"props/flag_red", {"props/flag_light"}, "props/flag_light"},
                          {"props/flag_red", {"props/flag_red", "props/flag_light"}, "props/flag_red"},
                          {"props/flag_blue", {"props/pole_light"}, nullptr}}) {
        auto& assets = SceneObject::Create("Assets").Add<AssetManager>();
        for (const char* name : c.registered) assets.spriteReferences.push_back(Named(name));
        // Comes after the references are filled in, since the registry is built from them.
        assets.BuildRegistry();
        SceneObject& prop = SceneObject::Create("Flag");
        prop.Add<SpriteRenderer>().sprite = Named(c.shown);
        auto& material = prop.Add<NormalMapMaterial>();
        EXPECT_EQ(material.LoadLightSprites(), c.after != nullptr) << c.shown;
        EXPECT_EQ(prop.Get<SpriteRenderer>()->sprite.name, c.after ? c.after : c.shown);
        World::Clear();
    }
}

}  // namespace
}  // namespace kelto
