/*
 * Opens the versus screen from the modes menu, centres a real arena and refreshes the arena list,
 * then checks that the match's level, the centred item and the number of child objects agree with
 * a fresh list.
 */
#include "menus/versus/arena_scroll_view.h"

#include <gtest/gtest.h>

#include "core/game_phase.h"
#include "core/game/game_manager.h"
#include "menus/menu_boot.h"
#include "menus/modes/game_modes_menu.h"
#include "menus/versus/car_selection_menu.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

// A rebuilt list shows the random item, so the match must not keep the arena it had.
TEST(ArenaScrollView, ARefreshShowsTheRandomItemAndWritesItAndLeavesNoOldCells) {
    MenuBoot menus;
    GameManager& game = *GameManager::Instance();
    game.PlayerData().gamePhase = GamePhase::EverythingOpen;
    game.PlayerData().FirstTimeFlowDone = true;
    menus.handler->GetMenu(Menus::GameModesMenu)->Get<GameModesMenu>()->OnClickVersus();
    menus.Settle();
    ArenaScrollView& arenas = *menus.handler->GetMenu(Menus::CarSelection)->Get<CarSelectionMenu>()->ArenaPicker();
    // One step right leaves the random item for a listed arena, whose level is above 0. Without it
    // the zero expected after the refresh could simply be the starting value.
    arenas.OnRightClick();
    MenuBoot::Frames(30);
    ASSERT_GT(game.matchSettings.level, 0);
    const int cells = arenas.Owner().ChildCount();
    arenas.Refresh();
    MenuBoot::Frames(2);
    EXPECT_EQ(game.matchSettings.level, 0);
    EXPECT_EQ(arenas.CurrentItem(), 0);
    EXPECT_LE(arenas.Owner().ChildCount(), cells);
}

}  // namespace
}  // namespace kelto
