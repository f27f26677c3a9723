#include "menus/versus/sport_theme_icon_script.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace kelto {

KELTO_COMPONENT(SportThemeIconScript);
using ThemeIcon = SportThemeIconScript::ThemeIcon;
KELTO_STRUCT(ThemeIcon);

void SportThemeIconScript::ThemeIcon::Describe(Type<ThemeIcon>& type) {
    type.Field("theme", &ThemeIcon::theme).Field("sprite", &ThemeIcon::sprite, Required);
}

void SportThemeIconScript::Describe(Type<SportThemeIconScript>& type) {
    type.Field("image", &SportThemeIconScript::image).Field("icons", &SportThemeIconScript::icons);
}

LevelTheme SportThemeIconScript::ThemeOfCode(int code) {
    switch (code) {
        case -2: return LevelTheme::Football;
        case -3: return LevelTheme::Icehockey;
        case -4: return LevelTheme::AmericanFootball;
        case -5: return LevelTheme::Golf;
        case -6: return LevelTheme::Basketball;
        case -7: return LevelTheme::MotorSports;
        default: return LevelTheme::Random;
    }
}

void SportThemeIconScript::ChangeImage(LevelTheme theme, int code) {
    _shown = theme == LevelTheme::Random ? ThemeOfCode(code) : theme;
    SceneObject* holder = image ? image.Get() : &Owner();
    auto* picture = holder->Get<UiImage>();
    if (!picture) return;
    for (const ThemeIcon& icon : icons)
        if (icon.theme == _shown) return void(picture->sprite = icon.sprite);
    // A sport without an icon of its own shows the random one.
    for (const ThemeIcon& icon : icons)
        if (icon.theme == LevelTheme::Random) return void(picture->sprite = icon.sprite);
}

}  // namespace kelto
