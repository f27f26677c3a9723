#pragma once
#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
class ParticleSystem;
class RectTransform;
struct Particle;

/// Pulls the particles of the system on its object to a rectangle of a screen, each a little faster the older it
/// is, and reports each one that arrives. A particle whose life runs out on the way is reported as it goes, so
/// every particle let go is reported exactly once and a counter fed by it always ends on its value.
class ParticleAttraction : public Component {
public:
    static void Describe(Type<ParticleAttraction>& type);

    void Init();
    /// Moves the emitter to a world position.
    void UpdatePosition(Vec3 position);
    void RestoreDefaultPosition();
    /// The centre of the target's rectangle; the target is the parent when none was given.
    void CalculateTargetPosition();
    Vec3 TargetPosition() const { return _targetPosition; }

    Ref<RectTransform> target;
    bool useRemoveDistance = false;    // arrival within a fixed distance instead of by the next step's length
    float particleRemoveDistance = 0;  // world units
    std::function<void()> targetReachedDelegate;  // once for each particle that arrives

protected:
    void OnFrame() override;

private:
    bool Arrives(const Particle& particle, Vec3 movement, float distance, float dt) const;

    Vec3 _targetPosition;  // world units
    Ref<ParticleSystem> _particleSystem;
    std::vector<Particle> _particles;
    float _maxSpeed = 12;  // world units a frame at most
    float _speed = 70;     // a particle of age a seconds moves _speed × dt × a a frame
    bool isInit = false;
    Vec3 _defaultPosition;
};

}  // namespace kelto
