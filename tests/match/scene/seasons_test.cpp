// What the seasons change in a match: the backdrop, the balls and the tune.
#include <gtest/gtest.h>

#include "ballgames/balls/ball_type.h"
#include "ballgames/balls/match_settings_manager.h"
#include "core/audio/audio_manager.h"
#include "core/game/game_manager.h"
#include "core/kelto_type.h"
#include "core/remote/event_dates.h"
#include "engine/assets/assets.h"
#include "match/arena/arena.h"
#include "match/scene/base_scene.h"
#include "support/game_boot.h"
#include "ui/themes/theme_manager.h"

namespace kelto {
namespace {

// Reads the arena from the level's template, so the backdrop can be asked for without loading a
// match. The template and its Arena must exist, as neither pointer is checked.
const Arena& SoccerField() {
    return *Assets::FindTemplate("Levels/Level51")->Prototype().Get<Arena>();
}

TEST(Seasons, TheLoadedThemesSeasonDressesEveryMatchInItsBackdrop) {
    testing::GameBoot boot;
    boot.ToMenu();
    ThemeManager* themes = ThemeManager::Instance();
    ASSERT_NE(themes, nullptr);
    for (auto [theme, backdrop] : {std::pair{"default", "Scene/ArenaBackgroundFootball"},
                                   {"halloween", "Scene/ArenaBackgroundHalloween"},
                                   {"winter", "Scene/ArenaBackgroundWinter"},
                                   {"newyear", "Scene/ArenaBackgroundChineseNewYear"}}) {
        themes->LoadTheme(theme);
        EXPECT_STREQ(BaseScene::BackdropFor(SoccerField()), backdrop) << theme;
        // The right name is not enough: a template must exist under it too.
        EXPECT_NE(Assets::FindTemplate(backdrop), nullptr) << backdrop;
    }
    // Leaves the manager on the default theme instead of the last one in the table.
    themes->LoadTheme("default");
}

TEST(Seasons, TheHalloweenWindowBringsItsBackdropBallsAndTune) {
    // One date inside the Halloween window and one after it, so each choice below is checked both
    // ways.
    for (auto [date, halloween] : {std::pair{"2026-10-29T12:00:00", true}, {"2026-11-02T12:00:00", false}}) {
        SCOPED_TRACE(date);
        // Built inside the loop, so each date gets a fresh game and the first is torn down before
        // the second starts.
        testing::GameBoot boot(true, date);
        GameManager& game = boot.ToMenu();
        // These are conditions for the rest: a boot that is offline or on the wrong side of the
        // window stops here instead of showing up as a wrong backdrop or ball.
        ASSERT_TRUE(game.IsOnline());
        ASSERT_EQ(EventDates::IsHalloween(), halloween);
        EXPECT_STREQ(BaseScene::BackdropFor(SoccerField()),
                     halloween ? "Scene/ArenaBackgroundHalloween" : "Scene/ArenaBackgroundFootball");
        const MatchSettingsManager* balls = MatchSettingsManager::Instance();
        ASSERT_NE(balls, nullptr);
        EXPECT_EQ(balls->GetBallPrefabWithType(BallType::Classic)->Name(),
                  halloween ? "Balls/HalloweenClassic" : "Balls/Classic");
        EXPECT_EQ(balls->GetBallPrefabWithType(BallType::SuddenDeath)->Name(),
                  halloween ? "Balls/HalloweenSuddenDeath" : "Balls/SuddenDeath");
        // The same name is expected on both dates.
        EXPECT_EQ(balls->GetBallPrefabWithType(BallType::Energy)->Name(), "Balls/Energy") << "no season of its own";
        EXPECT_EQ(AudioManager::MusicFor(LevelTheme::Football), halloween ? "inordered" : "grent_looped");
    }
}

}  // namespace
}  // namespace kelto
