#pragma once
#include "core/game/game_services.h"
#include "engine/scene/component.h"

namespace kelto {

/// An object meant for one A/B test group: on its first frame it removes itself for a player of another group.
/// Objects for every group, and every object while the player is in no group, stay.
class TestGroupGameObject : public Component {
public:
    static void Describe(Type<TestGroupGameObject>& type);

private:
    void OnStart() override;

    TestGroup _testGroup = TestGroup::ALL;
};

}  // namespace kelto
