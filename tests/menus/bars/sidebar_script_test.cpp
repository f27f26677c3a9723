/*
 * Checks which of the sidebar's five buttons can be pressed in the phases of the first-time flow,
 * and which pair of directions it takes for a switch between menus. Both tests build the column
 * from a small piece of YAML instead of the menus' own, so they depend only on the names given
 * there.
 */
#include "menus/bars/sidebar_script.h"

#include <gtest/gtest.h>

#include "core/game_phase.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "menus/menu_boot.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

// The script's fields name its buttons by child, so a name on the left must match one under
// children.
constexpr const char* Column = R"(
RectTransform: {}
SidebarScript:
  Button1PSide: OneP
  SettingsButton: Settings
  UpgradeButton: Upgrade
  CasinoButton: Casino
  MissionButton: Mission
children:
  OneP: {RectTransform: {}, SoundButton: {}}
  Settings: {RectTransform: {}, SoundButton: {}}
  Upgrade: {RectTransform: {}, SoundButton: {}}
  Casino: {RectTransform: {}, SoundButton: {}}
  Mission: {RectTransform: {}, SoundButton: {}}
)";

TEST(SidebarScript, TheFirstTimeFlowOpensTheColumnsButtonsOneByOne) {
    using Open = std::array<bool, 5>;  // 1P, settings, upgrade, casino, mission
    // The order is that of Pressable, and the comparisons below rely on it.
    struct Case {
        int phase;
        Open open;
    };
    MenuBoot boot;
    SceneObject& column = Assets::Build(ContentNode::Parse(Column, "column.yaml"), "Column", World::Find("Canvas"));
    MenuBoot::Frames(1);
    auto* side = column.Get<SidebarScript>();
    ASSERT_NE(side, nullptr);
    // The buttons do not open from top to bottom: at TreeSeen the settings and the mission open,
    // the upgrade follows at BackInMainMenu and the casino last.
    for (const Case& c : {Case{GamePhase::NewProfile, {true, false, false, false, false}},
                          Case{GamePhase::TreeSeen, {true, true, false, false, true}},
                          Case{GamePhase::BackInMainMenu, {true, true, true, false, true}},
                          Case{GamePhase::NodeUnlocked, {true, true, true, true, true}},
                          Case{GamePhase::SkippedFlow, {true, true, true, true, true}}}) {
        GameManager::Instance()->PlayerData().gamePhase = c.phase;
        // The phase is written straight into the player data, and one frame is enough for the
        // script to take it up.
        MenuBoot::Frames(1);
        EXPECT_EQ(side->Pressable(), c.open) << c.phase;
    }
    // The casino's draw greys the whole column; its end brings the flow's rules back.
    side->ToggleSidebarInteractiveState(false);
    // An empty Open holds five times false. All five come back below because the loop left the
    // phase at SkippedFlow; an earlier phase would keep some of them closed.
    EXPECT_EQ(side->Pressable(), (Open{}));
    side->ToggleSidebarInteractiveState(true);
    EXPECT_EQ(side->Pressable(), (Open{true, true, true, true, true}));
}

TEST(SidebarScript, ItsDirectionsFollowWhereTheSwitchGoesFromAndTo) {
    MenuBoot boot;
    SceneObject& column = Assets::Build(ContentNode::Parse(Column, "column.yaml"), "Column");
    auto* side = column.Get<SidebarScript>();
    struct Case {
        Menus from, to;
        std::pair<int, int> dirs;
    };
    // Both ends of the switch count, not just the target: MissionMenu gives {0, 2} from Settings
    // but {2, 0} from Main. Going back swaps the pair, as Main to IAPShop gives {0, 2} and IAPShop
    // to Main {2, 0}.
    for (const Case& c :
         {Case{Menus::CarSelection, Menus::Settings, {2, 2}}, Case{Menus::Main, Menus::IAPShop, {0, 2}},
          Case{Menus::Settings, Menus::MissionMenu, {0, 2}}, Case{Menus::Main, Menus::MissionMenu, {2, 0}},
          Case{Menus::IAPShop, Menus::CharacterUpgrade, {2, 0}}, Case{Menus::Main, Menus::CharacterUpgrade, {0, 2}},
          Case{Menus::IAPShop, Menus::Main, {2, 0}}, Case{Menus::Settings, Menus::Main, {0, 2}}}) {
        side->SetDirs(c.from, c.to);
        EXPECT_EQ(side->Dirs(), c.dirs) << static_cast<int>(c.from) << " " << static_cast<int>(c.to);
    }
}

}  // namespace
}  // namespace kelto
