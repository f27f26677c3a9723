#pragma once
#include <string>
#include <vector>

#include "core/game/level_theme.h"
#include "engine/scene/component.h"

namespace kelto {

/// The sport icon beside the arena picker: the theme of the chosen arena, the lock, or the random choice, which
/// for a random arena of one sport shows that sport.
class SportThemeIconScript : public Component {
public:
    static void Describe(Type<SportThemeIconScript>& type);

    struct ThemeIcon {
        static void Describe(Type<ThemeIcon>& type);
        LevelTheme theme = LevelTheme::Default;
        std::string sprite;
    };

    /// `code` matters for `Random` only: -2 to -7 are the random arenas of one sport, anything else any arena.
    void ChangeImage(LevelTheme theme, int code = 0);
    /// The theme whose icon shows.
    LevelTheme Shown() const { return _shown; }
    /// The sport of a random-arena code, or `Random` for any arena.
    static LevelTheme ThemeOfCode(int code);

private:
    Ref<SceneObject> image;  // the icon's image; this object's own when none
    std::vector<ThemeIcon> icons;
    LevelTheme _shown = LevelTheme::Random;
};

}  // namespace kelto
