#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class CarBehavior;
class SimpleFrameAnimation;
class Template;

/// A zone that, once a car drives into it, drops mines in front of the car farthest right for 30 s while its siren
/// turns. It works once per round.
class Minefield : public Component {
public:
    static void Describe(Type<Minefield>& type);

    /// The car farthest right of those that entered (the first on a tie); none before any did.
    CarBehavior* GetTarget() const;
    bool Triggered() const { return triggered; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;
    Routine SpawnMines();
    void DropMine();

    const Template* Mine = nullptr;
    Ref<SimpleFrameAnimation> SirenAnimation;
    bool triggered = false;
    std::vector<Ref<SceneObject>> spawnedMines;
    float spawnMinesForThisLong = 30;  // game seconds of dropping left
    std::vector<Ref<CarBehavior>> cars;
};

/// A bomb: blows up as soon as it touches a car, or by itself after 5 s.
class BombLogic : public Component {
public:
    static void Describe(Type<BombLogic>& type);
    void Explode(bool hitPlayer);
    /// The bomb's own fuse: the quieter blast.
    void Explode();
    bool Exploded() const { return exploded; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& hit) override;

    std::string HalloweenBomb;  // the sprite it wears in the Halloween weeks
    const Template* Explosion = nullptr;
    bool exploded = false;
    float _groundTimer = 0;  // game seconds until a landing may thud again
};

}  // namespace kelto
