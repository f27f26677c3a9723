/*
 * Builds a ball's template path from its enumerator name, so renaming an entry in the KELTO_ENUM
 * list also changes which template is asked for.
 */
#include "ballgames/balls/ball_type.h"

#include "engine/scene/enum_names.h"

namespace kelto {

KELTO_ENUM(BallType, Classic, Energy, Beach, Cow, SuddenDeath, Puck, Colored, PuckSuddenDeath, AmericanFootball,
           AmericanFootballSuddenDeath, GolfBall, GolfBallSuddenDeath, Basketball, BasketballSuddenDeath,
           StreetBasketball, StreetBasketballSuddenDeath, Volleyball, SuperSoccer);

std::string BallTemplateFor(BallType type) {
    return "Balls/" + EnumName(type);
}

}  // namespace kelto
