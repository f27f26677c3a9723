#pragma once
#include "engine/scene/component.h"

namespace kelto {

class Template;

/// An editor marker that becomes one object of `spawnThis` at the start, at its own place or at `TargetPosition`.
class Spawner : public Component {
public:
    static void Describe(Type<Spawner>& type);

private:
    void OnStart() override;

    const Template* spawnThis = nullptr;
    bool UseAdvancedPlacement = false;
    Ref<SceneObject> TargetPosition;
    Vec3 ScaleToSpawn{1, 1, 1};  // kept for the templates; the copy keeps its own scale
    Vec3 RotationToSpawn{};      // Euler degrees; only z turns a flat object
};

enum class Spawnable { Ufo, EvilUfo };

/// Makes a flying saucer at its place when the arena is built; the arena has none when the template is missing.
class ObjectSpawner : public Component {
public:
    static void Describe(Type<ObjectSpawner>& type);
    void SpawnObject();

private:
    void OnCreate() override;

    Spawnable itemToSpawn = Spawnable::Ufo;
};

}  // namespace kelto
