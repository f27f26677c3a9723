#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class CarBehavior;
class FootballScene;

/// A trigger that brings a car that reaches it back at `SpawnLocation`: a pit, a tunnel's far end.
class CarOBSpawner : public Component {
public:
    static void Describe(Type<CarOBSpawner>& type);

private:
    void OnTriggerStay(Collider& other) override;

    Ref<SceneObject> SpawnLocation;
    Ref<FootballScene> fs;
    bool _sought = false;
    std::vector<Ref<CarBehavior>> _sent;  // cars already sent back, each while it fades out
};

}  // namespace kelto
