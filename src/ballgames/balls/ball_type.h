#pragma once
#include <string>

namespace kelto {

/// The kinds of ball; there is no 0. The score counter turns what it is asked for into the arena sport's own kind.
enum class BallType {
    Classic = 1,
    Energy = 2,
    Beach = 3,
    Cow = 4,
    SuddenDeath = 5,
    Puck = 6,
    Colored = 7,
    PuckSuddenDeath = 8,
    AmericanFootball = 9,
    AmericanFootballSuddenDeath = 10,
    GolfBall = 11,
    GolfBallSuddenDeath = 12,
    Basketball = 13,
    BasketballSuddenDeath = 14,
    StreetBasketball = 15,
    StreetBasketballSuddenDeath = 16,
    Volleyball = 17,
    SuperSoccer = 18,
};

/// The template of a kind of ball: "Balls/Classic", "Balls/SuddenDeath", ...
std::string BallTemplateFor(BallType type);

}  // namespace kelto
