/*
 * Checks which sprite the icon script picks for a level theme and a random sport, then that the
 * button around it pops when the sprite changes and stays still when it doesn't.
 */
#include "menus/versus/sport_theme_icon_script.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

// The pop sits on Theme, two levels above the icon, so the test watches Theme's scale. Its curve
// starts and ends at 1 and peaks at 1.4 halfway.
constexpr const char* ThemeButton = R"(
Canvas: {}
children:
  Theme:
    RectTransform: {sizeDelta: [34, 34]}
    ButtonPop: {curve: [[0, 1], [0.5, 1.4], [1, 1]]}
    children:
      Face:
        children:
          Icon:
            Image: {sprite: ui/icon_random}
            SportThemeIconScript: {RandomIcon: ui/icon_random, LockedIcon: ui/icon_lock, FootballIcon: balls/classic,
                                   IceHockeyIcon: balls/puck, AmericanFootballIcon: balls/american_football,
                                   GolfIcon: balls/golf, BasketballIcon: balls/basketball, MotorsportsIcon: ui/icon_flag}
)";

TEST(SportThemeIcon, EachThemeAndRandomSportHasItsIconAndOnlyAChangePopsTheButton) {
    UiStage stage;
    SceneObject& root = stage.Build(ThemeButton);
    SceneObject& theme = *root.Find("Theme");
    auto* icon = root.Find("Theme/Face/Icon")->Get<SportThemeIconScript>();
    struct Case {
        LevelTheme theme;
        int random;
        const char* sprite;
    };
    // The second number chooses the sport when the theme is Random: -3 gives the puck and -1 the
    // plain random icon. Themes without an icon of their own, such as Volleyball, get the lock.
    for (auto [level, random, sprite] :
         {Case{LevelTheme::Volleyball, 0, "ui/icon_lock"}, {LevelTheme::Random, -1, "ui/icon_random"},
          {LevelTheme::Random, -3, "balls/puck"}, {LevelTheme::StreetBasketball, 0, "balls/basketball"},
          {LevelTheme::Default, 0, "ui/icon_lock"}, {LevelTheme::MotorSports, 0, "ui/icon_flag"}})
        EXPECT_EQ(icon->IconFor(level, random), sprite) << static_cast<int>(level) << " " << random;

    // Samples the scale 15 frames in, while a pop would be under way, then runs 40 more so that it
    // has ended before the next check.
    auto scaleAfterAWhile = [&] {
        for (int i = 0; i < 15; ++i) stage.Frame();
        const float scale = theme.LocalScale().x;
        for (int i = 0; i < 40; ++i) stage.Frame();
        return scale;
    };
    icon->ChangeImage(LevelTheme::Football, 0);
    EXPECT_EQ(icon->Get<UiImage>()->sprite, "balls/classic");
    EXPECT_GT(scaleAfterAWhile(), 1.1f);
    const float settled = theme.LocalScale().x;
    icon->ChangeImage(LevelTheme::Random, -2);  // the same icon: no pop
    EXPECT_FLOAT_EQ(scaleAfterAWhile(), settled);
}

}  // namespace
}  // namespace kelto
