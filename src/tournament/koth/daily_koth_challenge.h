#pragma once
// The challenge record lives with the game manager, where the match can read it too.
#include "core/game/daily_koth_challenge.h"
