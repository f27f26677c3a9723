/*
 * Lists every LevelTheme value for KELTO_ENUM, in the order the enum declares.
 */
#include "core/game/level_theme.h"

#include "engine/scene/enum_names.h"

namespace kelto {

KELTO_ENUM(LevelTheme, Default, Random, Locked, Football, Icehockey, AmericanFootball, Golf, Basketball,
           StreetBasketball, MotorSports, Volleyball);

}  // namespace kelto
