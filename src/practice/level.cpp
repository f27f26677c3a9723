/*
 * Binds the level's data, goals and spawn points to named fields; none is marked required, so the
 * scene manager checks the goals and the ball's spawn point before using them.
 */
#include "practice/level.h"

#include "core/data/car_data.h"
#include "engine/assets/asset_codecs.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(Level);

void Level::Describe(Type<Level>& type) {
    type.Field("levelData", &Level::_levelData)
        .Field("p1Goal", &Level::_p1Goal)
        .Field("p2Goal", &Level::_p2Goal)
        .Field("p1SpawnLocation", &Level::_p1SpawnLocation)
        .Field("p2SpawnLocation", &Level::_p2SpawnLocation)
        .Field("ballSpawnLocation", &Level::_ballSpawnLocation);
}

}  // namespace kelto
