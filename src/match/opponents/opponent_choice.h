#pragma once
#include <memory>

#include "core/game/level_theme.h"

namespace kelto {

class CarBehavior;
class ICarController;

/// The computer driver that fits an arena: the football opponent on arenas 311 and 320 and on every theme without
/// an opponent of its own, else the theme's.
std::unique_ptr<ICarController> MakeOpponent(CarBehavior& car, int arenaId, LevelTheme theme);

}  // namespace kelto
