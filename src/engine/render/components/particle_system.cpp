/*
 * Simulates particles and turns the live ones into a single mesh of quads whenever the system is
 * collected. A step first ages, moves and drops the live particles, then walks the emission cycle,
 * where bursts and the rate both go through `Emit` and its limit. Particles are stored in the
 * object's space or in world space, so emission and drawing must agree on `simulationSpace`.
 */
#include "engine/render/components/particle_system.h"

#include <algorithm>

#include "engine/render/components/draw_codecs.h"
#include "engine/render/mesh.h"
#include "engine/scene/time.h"

namespace kelto {

KELTO_ENUM(ParticleShape, Point, Circle, Cone, Box);
KELTO_ENUM(SimulationSpace, Local, World);
KELTO_STRUCT(ParticleBurst);
KELTO_STRUCT(ParticleEmitterShape);
KELTO_COMPONENT(ParticleSystem);

void ParticleBurst::Describe(Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleEmitterShape::Describe(Type<ParticleEmitterShape>& type) {
    type.Field("shape", &ParticleEmitterShape::shape)
        .Field("radius", &ParticleEmitterShape::radius)
        .Field("angle", &ParticleEmitterShape::angle)
        .Field("boxSize", &ParticleEmitterShape::boxSize);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("blend", &ParticleSystem::blend)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear)
        .Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::OnStart() {
    if (playOnAwake) Play();
}

// While playing, this changes nothing. After a stop or a finished cycle, the cycle begins again at
// 0 with its bursts ready, and live particles stay.
void ParticleSystem::Play() {
    if (!_playing) {
        _time = 0;
        _toEmit = 0;
        _nextBurst = 0;
    }
    _playing = true;
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

// Works whether or not the system is playing. Particles over the limit are dropped, not owed: with
// 998 alive of 1000, a count of 5 adds 2.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) EmitOne();
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
    // The dead go first, so that they take none of the places under the limit.
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
    // A negative limit counts as 0; cast straight to `size_t` it would become huge and cut
    // nothing.
    if (particles.size() > static_cast<size_t>(std::max(maxParticles, 0))) particles.resize(std::max(maxParticles, 0));
    _particles = std::move(particles);
}

void ParticleSystem::EmitOne() {
    Vec2 from, direction{0, 1};
    switch (shape.shape) {
        case ParticleShape::Point: direction = Vec2::FromAngle(Random::Range(0.f, 360.f)); break;
        case ParticleShape::Circle:
            direction = Vec2::FromAngle(Random::Range(0.f, 360.f));
            // Uniform over the disc, not crowded at its centre.
            from = direction * (shape.radius * std::sqrt(Random::Value()));
            break;
        case ParticleShape::Cone: {
            // One number sets both the start and the lean, so that paths fan out without crossing:
            // with radius 1 and angle 25, a 1 starts at x = 1 heading 65 degrees, and a 0 goes
            // straight up.
            const float across = Random::Range(-1.f, 1.f);
            from = {across * shape.radius, 0};
            direction = Vec2::FromAngle(90 - across * shape.angle);
            break;
        }
        case ParticleShape::Box:
            from = {Random::Range(-0.5f, 0.5f) * shape.boxSize.x, Random::Range(-0.5f, 0.5f) * shape.boxSize.y};
            break;
    }
    Particle p;
    p.position = from;
    p.velocity = Vec3(direction * startSpeed.Pick());
    // Converted once, at birth, so that later moves of the object leave the particle alone. Its
    // size and rotation are not converted.
    if (simulationSpace == SimulationSpace::World) {
        const Matrix& world = Owner().LocalToWorld();
        p.position = world.Point(p.position);
        p.velocity = world.Vector(p.velocity);
    }
    // The floor keeps the division by `startLifetime` in `Collect` away from zero.
    p.startLifetime = std::max(startLifetime.Pick(), 1e-3f);
    p.remainingLifetime = p.startLifetime;
    p.size = startSize.Pick();
    p.rotation = startRotation.Pick();
    p.color = startColor.Pick();
    _particles.push_back(p);
}

void ParticleSystem::OnFrame() {
    Step(Time::Delta());
}

// Emission comes after the moving pass, so a new particle first ages and moves in the next step.
void ParticleSystem::Step(float seconds) {
    if (seconds <= 0) return;
    const Vec3 fall{0, -Gravity * gravityModifier * seconds, 0};
    for (Particle& p : _particles) {
        p.remainingLifetime -= seconds;
        // Velocity changes before position: at a modifier of 1, a step of 0.1 s adds -19.62 to y
        // velocity, which already counts in this step's move.
        p.velocity += fall;
        p.position += p.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
    if (!_playing) return;

    // Bursts and the rate follow the cycle; a looping system starts the next cycle within the same frame.
    float left = seconds;
    while (_playing && left > 0) {
        // Cut at the cycle's end: at 4.75 of 5 seconds, a step of 0.5 runs 0.25 here and 0.25 in
        // the next cycle. The floor on the duration keeps a looping system of duration 0 from
        // going round forever.
        const float step = std::min(left, std::max(duration, 1e-3f) - _time);
        const float end = _time + step;
        for (; _nextBurst < bursts.size(); ++_nextBurst) {
            // Stops at the first burst still to come, so `bursts` must be in ascending order of
            // time; an earlier one listed after it would wait for it.
            if (bursts[_nextBurst].time > end) break;
            Emit(bursts[_nextBurst].count);
        }
        _toEmit += rateOverTime * step;
        // The fraction carries over: at 10 a second and steps of 0.016 s, 0.16 is owed each time,
        // and the seventh step reaches 1.12, emits 1 and keeps 0.12.
        const int whole = static_cast<int>(_toEmit);
        _toEmit -= static_cast<float>(whole);
        Emit(whole);
        _time = end;
        left -= step;
        if (_time >= duration) {
            if (!looping) {
                _playing = false;
                break;
            }
            _time = 0;
            _nextBurst = 0;
        }
    }
}

void ParticleSystem::Collect(DrawList& list, const Matrix& world) {
    if (_particles.empty()) return;
    // A new mesh each time, because the draw item still holds it after this returns.
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(_particles.size() * 4);
    mesh->indices.reserve(_particles.size() * 6);
    for (const Particle& p : _particles) {
        const float age = 1 - p.remainingLifetime / p.startLifetime;
        const float size = p.size * sizeOverLifetime.Evaluate(age);
        mesh->AddQuad(sprite, p.position.XY(), {size, size}, p.rotation, p.color * colorOverLifetime.Evaluate(age));
    }
    MeshDraw item;
    // World particles already have world positions; the object's matrix would move them twice.
    static_cast<DrawState&>(item) = StateAt(simulationSpace == SimulationSpace::World ? Matrix{} : world);
    item.blend = blend;
    item.mesh = std::move(mesh);
    item.texture = sprite.texture;
    item.dots = true;
    list.Add(std::move(item));
}

}  // namespace kelto
