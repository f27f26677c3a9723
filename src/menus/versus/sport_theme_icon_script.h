#pragma once
#include <string>

#include "core/game/level_theme.h"
#include "engine/scene/component.h"

namespace kelto {

/// The sport icon beside the arena picker: the sport of the chosen arena, the lock, or the random choice, which for
/// a random arena of one sport shows that sport. A change of icon pops the button two levels above it.
class SportThemeIconScript : public Component {
public:
    static void Describe(Type<SportThemeIconScript>& type);

    /// `randomTheme` matters for `Random` only: -2 to -7 are the random arenas of one sport, anything else any
    /// arena.
    void ChangeImage(LevelTheme theme, int randomTheme = 0);
    /// The icon a theme shows.
    const std::string& IconFor(LevelTheme theme, int randomTheme) const;

    std::string RandomIcon, LockedIcon, IceHockeyIcon, FootballIcon, AmericanFootballIcon, GolfIcon, BasketballIcon,
        MotorsportsIcon;
};

}  // namespace kelto
