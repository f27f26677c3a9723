/*
 * Builds one object from inline content for each pairing of a player's test group with an
 * object's, and checks after two frames whether it is still in the world. The game is booted once
 * to its menu and shared by the cases, so a case sets its group before its object is built.
 */
#include "core/remote/test_group_game_object.h"

#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/scene/world.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

TEST(TestGroupGameObject, AnObjectOfAnotherGroupLeavesAndEveryObjectStaysForAPlayerInNone) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    struct Case {
        TestGroup player;
        const char* object;
        bool stays;
    };
    for (const Case& c : {Case{TestGroup::A, "B", false}, Case{TestGroup::B, "B", true}, Case{TestGroup::ALL, "B", true},
                          Case{TestGroup::C, "ALL", true}}) {
        game.SetTestGroup(c.player);
        // Release content may carry it: it is the game's, not a developer's tool.
        SceneObject& object = Assets::Build(
            ContentNode::Parse(std::string("TestGroupGameObject: {_testGroup: ") + c.object + "}\n", "scenes/Menu.yaml"),
            "Grouped");
        // The handle is what gets asked after the frames, as the plain reference may no longer
        // point to a live object by then.
        const Ref<SceneObject> kept(object);
        World::Frame(1.f / 60);
        World::Frame(1.f / 60);
        EXPECT_EQ(static_cast<bool>(kept), c.stays) << static_cast<int>(c.player) << " " << c.object;
        if (kept) SceneObject::Destroy(*kept);
    }
}

}  // namespace
}  // namespace kelto
