/*
 * Finds a level's template by number, so that level 3 is looked up as NewLevels/Level3, copies it
 * into the scene and hands back the Level on the copy.
 */
#include "practice/level_loader.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "practice/level.h"

namespace kelto {

KELTO_COMPONENT(LevelLoader);

void LevelLoader::Describe(Type<LevelLoader>&) {}

Level* LevelLoader::LoadLevel(int level) {
    const std::string name = fmt::format("NewLevels/Level{}", level);
    const Template* found = Assets::FindTemplate(name);
    if (!found) {
        Log::Fault("There is no practice level " + name);
        return nullptr;
    }
    SceneObject& copy = Assets::Instantiate(*found);
    Level* loaded = copy.Get<Level>();
    // Here loaded is already null, so the caller gets none after the fault is logged.
    if (!loaded) Log::Fault("The practice level " + name + " has no Level");
    return loaded;
}

}  // namespace kelto
