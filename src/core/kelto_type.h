#pragma once

namespace kelto {

/// The sport of an arena and of a menu card.
enum class KeltoType {
    Football = 0,
    Icehockey = 1,
    AmericanFootball = 2,
    Golf = 3,
    Basketball = 4,
    StreetBasketball = 5,
    MotorSports = 6,
    Volleyball = 7,
};

}  // namespace kelto
