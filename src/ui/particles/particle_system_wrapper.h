#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/component.h"

namespace kelto {

class Template;

/// A pooled one-shot emitter, the water's splash: it can kill particles that fall below a height and turn them by
/// their flight. Made by code; `Init` before every `Emit`.
class ParticleSystemWrapper : public Component {
public:
    /// Makes the system from `effect` on the first call and reuses it after. Rate and speed are the template's
    /// times `intensity`, so a wrapper taken from the pool again splashes like a new one.
    void Init(const Template& effect, bool rotate, float targetRotation, bool dieBelowSpecifiedHeight,
              float dieBelowHeight, float intensity);
    /// Plays the effect at a world position.
    void Emit(Vec3 position);
    /// From `Emit` until the system has stopped and holds no particle.
    bool IsPlaying() const { return _isPlaying; }

private:
    /// After the frame has stepped the particles, so that what falls below the height goes in that frame.
    void OnLateFrame() override;
    float WorldHeight(const Particle& particle) const;

    static constexpr float DegreesPerRadian = 57.29578f;
    Ref<ParticleSystem> _system;
    float _templateRate = 0;  // particles a game second
    MinMax _templateStartSpeed;
    std::vector<Particle> _particles;
    bool _isPlaying = false;
    float _targetRotation = 0;  // degrees
    bool _rotate = false;
    bool _dieBelowSpecifiedHeight = false;
    float _dieBelowHeight = 0;  // world units
};

}  // namespace kelto
