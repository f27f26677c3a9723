/*
 * Builds the one store on the first call, when the data folder is looked up.
 */
#include "core/game/player_settings.h"

#include "engine/platform/paths.h"
#include "engine/platform/stored_settings.h"

namespace kelto {

StoredSettings& PlayerSettings() {
    static StoredSettings settings(Paths::DataFolder());
    return settings;
}

}  // namespace kelto
