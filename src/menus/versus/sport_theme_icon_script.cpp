/*
 * Maps a level theme to the name of a sport icon and puts that name on the UI image of the same
 * object. ChangeImage gets the name from IconFor, compares it with the sprite already set, and
 * pops a button higher up when the two differ. The names come from the required fields registered
 * in Describe.
 */
#include "menus/versus/sport_theme_icon_script.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "ui/buttons/button_pop.h"

namespace kelto {

KELTO_COMPONENT(SportThemeIconScript);

void SportThemeIconScript::Describe(Type<SportThemeIconScript>& type) {
    type.Field("RandomIcon", &SportThemeIconScript::RandomIcon, Required)
        .Field("LockedIcon", &SportThemeIconScript::LockedIcon, Required)
        .Field("IceHockeyIcon", &SportThemeIconScript::IceHockeyIcon, Required)
        .Field("FootballIcon", &SportThemeIconScript::FootballIcon, Required)
        .Field("AmericanFootballIcon", &SportThemeIconScript::AmericanFootballIcon, Required)
        .Field("GolfIcon", &SportThemeIconScript::GolfIcon, Required)
        .Field("BasketballIcon", &SportThemeIconScript::BasketballIcon, Required)
        .Field("MotorsportsIcon", &SportThemeIconScript::MotorsportsIcon, Required);
}

const std::string& SportThemeIconScript::IconFor(LevelTheme theme, int randomTheme) const {
    switch (theme) {
        case LevelTheme::Football: return FootballIcon;
        case LevelTheme::Icehockey: return IceHockeyIcon;
        case LevelTheme::AmericanFootball: return AmericanFootballIcon;
        case LevelTheme::Golf: return GolfIcon;
        case LevelTheme::Basketball:
        case LevelTheme::StreetBasketball: return BasketballIcon;
        case LevelTheme::MotorSports: return MotorsportsIcon;
        case LevelTheme::Random:
            // For example, -4 gives AmericanFootballIcon, while 0, -1 and -8 fall through to
            // RandomIcon.
            switch (randomTheme) {
                case -2: return FootballIcon;
                case -3: return IceHockeyIcon;
                case -4: return AmericanFootballIcon;
                case -5: return GolfIcon;
                case -6: return BasketballIcon;
                case -7: return MotorsportsIcon;
                default: return RandomIcon;
            }
        default: return LockedIcon;  // Default, Locked and the sport that has no icon yet, volleyball
    }
}

void SportThemeIconScript::ChangeImage(LevelTheme theme, int randomTheme) {
    auto* image = Get<UiImage>();
    if (!image) return;
    const std::string& icon = IconFor(theme, randomTheme);
    // This test has to run before the assignment below, or the names would always match and
    // nothing would pop. Going from basketball to street basketball keeps the icon, so it gives no
    // pop.
    if (icon != image->sprite) {
        SceneObject* parent = Owner().Parent();
        // A missing parent, grandparent or ButtonPop skips only the pop; the sprite is still set.
        SceneObject* grandparent = parent ? parent->Parent() : nullptr;
        if (auto* pop = grandparent ? grandparent->Get<ButtonPop>() : nullptr) pop->Pop();
    }
    image->sprite = icon;
}

}  // namespace kelto
