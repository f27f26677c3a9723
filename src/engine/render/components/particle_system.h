#pragma once
#include <memory>
#include <vector>

#include "engine/render/components/drawable.h"

namespace kelto {

template <class T>
class Type;

/// One particle, as game code reads and writes it.
struct Particle {
    Vec3 position;                // units, in the system's space (the object's for local simulation)
    Vec3 velocity;                // units a second
    float remainingLifetime = 0;  // game seconds; it dies at 0
    float startLifetime = 1;
    float size = 1;      // units, before the size over lifetime
    float rotation = 0;  // degrees
    Color color;         // before the colour over lifetime
};

struct ParticleBurst {
    float time = 0;  // game seconds into the cycle
    int count = 1;
    static void Describe(Type<ParticleBurst>& type);
};

enum class ParticleShape {
    Point,   // every direction in the plane
    Circle,  // from anywhere inside `radius`, outwards
    Cone,    // along the object's +y, spread by `angle` to each side, from a base `radius` wide
    Box,     // from anywhere inside `boxSize`, along +y
};

struct ParticleEmitterShape {
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;  // units
    float angle = 25;  // degrees from the axis to the cone's side
    Vec2 boxSize{1, 1};
    static void Describe(Type<ParticleEmitterShape>& type);
};

enum class SimulationSpace {
    Local,  // particles move with the object
    World,  // particles stay where they were let go
};

/// Sparks, dust and confetti: particles let go over time and in bursts, stepped every frame in game time, drawn as
/// sprite quads in one mesh.
class ParticleSystem : public Drawable {
public:
    using DescribedBase = Drawable;
    static void Describe(Type<ParticleSystem>& type);
    void Collect(DrawList& list, const Matrix& world) override;

    /// Starts a new cycle (or goes on after a `Stop`), emitting from now.
    void Play();
    /// Stops emitting; live particles play out.
    void Stop();
    /// Removes every particle.
    void Clear();
    /// Lets go `count` particles now, up to the limit.
    void Emit(int count);
    /// Moves the effect on by `seconds` beyond its own advance on game time, as if that much more had passed.
    void Simulate(float seconds) { Step(seconds); }
    bool IsPlaying() const { return _playing; }
    /// Playing, or with particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& GetParticles() const { return _particles; }
    /// Replaces the particles; beyond the limit they are cut off, and those without lifetime left are dropped.
    void SetParticles(std::vector<Particle> particles);

    float duration = 5;  // game seconds of a cycle
    bool looping = true;
    bool playOnAwake = true;
    MinMax startLifetime{5, 5};
    MinMax startSpeed{5, 5};
    MinMax startSize{1, 1};
    MinMax startRotation{0, 0};
    MinMaxColor startColor;
    float gravityModifier = 0;  // times the world's gravity
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    float rateOverTime = 10;  // particles a game second
    std::vector<ParticleBurst> bursts;
    ParticleEmitterShape shape;
    Gradient colorOverLifetime;
    Curve sizeOverLifetime;
    Sprite sprite;  // plain squares when none
    BlendMode blend = BlendMode::Alpha;

    /// Units a second squared, down; the world's gravity at 20 units to the metre.
    static constexpr float Gravity = 9.81f * 20;

private:
    void OnStart() override;
    void OnFrame() override;
    void Step(float seconds);
    void EmitOne();
    bool _playing = false;
    float _time = 0;        // game seconds into the cycle
    float _toEmit = 0;      // the fraction of a particle owed by the rate
    size_t _nextBurst = 0;  // the first burst of the cycle not yet let go
    std::vector<Particle> _particles;
};

}  // namespace kelto
