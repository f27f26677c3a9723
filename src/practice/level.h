#pragma once
#include "engine/scene/component.h"

namespace kelto {

class LevelData;
template <class T>
class Type;

/// The anchors of a practice level's template: its two goals and where the cars and the ball appear.
class Level : public Component {
public:
    static void Describe(Type<Level>& type);

    const kelto::LevelData* LevelData() const { return _levelData; }
    SceneObject* P1Goal() const { return _p1Goal.Get(); }
    SceneObject* P2Goal() const { return _p2Goal.Get(); }
    SceneObject* P1SpawnLocation() const { return _p1SpawnLocation.Get(); }
    SceneObject* P2SpawnLocation() const { return _p2SpawnLocation.Get(); }
    SceneObject* BallSpawnLocation() const { return _ballSpawnLocation.Get(); }

private:
    const kelto::LevelData* _levelData = nullptr;
    Ref<SceneObject> _p1Goal, _p2Goal, _p1SpawnLocation, _p2SpawnLocation, _ballSpawnLocation;
};

}  // namespace kelto
