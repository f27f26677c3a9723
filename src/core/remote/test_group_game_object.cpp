/*
 * Compares the object's group with the player's once, at start, and destroys the whole owning
 * object on a mismatch.
 */
#include "core/remote/test_group_game_object.h"

#include "core/game/game_manager.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(TestGroupGameObject);

void TestGroupGameObject::Describe(Type<TestGroupGameObject>& type) {
    type.Field("_testGroup", &TestGroupGameObject::_testGroup);
}

void TestGroupGameObject::OnStart() {
    const GameManager* game = GameManager::Instance();
    // Without a game manager the player counts as ungrouped, so nothing is removed.
    const TestGroup player = game ? game->GetTestGroup() : TestGroup::ALL;
    if (player != TestGroup::ALL && _testGroup != TestGroup::ALL && player != _testGroup) SceneObject::Destroy(Owner());
}

}  // namespace kelto
