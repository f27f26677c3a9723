#pragma once
#include <functional>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
class Template;
class ParticleSystem;
class ParticleAttraction;
class RectTransform;

/// Sends a counter's particles: each effect is a copy of a template holding a particle system and a
/// `ParticleAttraction`, let go from a point and pulled to the counter's icon.
class ParticleAttractionGenerator : public Component {
public:
    static void Describe(Type<ParticleAttractionGenerator>& type);

    /// Seconds each particle lives.
    static constexpr float ParticleLifetime = 2;

    /// One effect of `particleCount` particles from `from` (world units) to the target; `arrived` is called once
    /// for each particle.
    void CreateParticleAttraction(RectTransform& target, Vec3 from, int particleCount, std::function<void()> arrived);
    /// Ends every running effect of this generator at once.
    void Stop();
    int RunningEffects() const { return static_cast<int>(onGoingParticleSystems.size()); }

    const Template* particleAttractionPrefab = nullptr;
    AnimationCurve EmitCurve;  // share of the particles let go each frame, over 0.01 a frame

private:
    Routine Emit(int particleCount, Ref<ParticleSystem> emitting);

    Ref<ParticleAttraction> particleAttraction;  // of the last effect made
    Ref<ParticleSystem> system;
    std::vector<Ref<ParticleSystem>> onGoingParticleSystems;
};

}  // namespace kelto
