#pragma once
#include "save/player_data_object.h"

namespace kelto::testing {

/// A profile of a player far into the game, with every field set and every collection full: what the save
/// tests, the benchmark and the fuzz driver work on.
PlayerDataObject LateGameProfile();

}  // namespace kelto::testing
