#include "engine/scene/time.h"

#include <algorithm>
#include <random>

#include "engine/scene/internal/time_control.h"

namespace kelto {
namespace {

/// At most this many physics steps in one frame: a stall slows the game rather than bursting it.
constexpr int MaxStepsPerFrame = 8;

struct Clocks {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double realNow = 0;
    double physicsNow = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    double accumulator = 0;
    int stepsThisFrame = 0;
    int64_t frame = 0;
    bool inPhysics = false;
};

Clocks& C() {
    static Clocks clocks;
    return clocks;
}

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(20260601);
    return generator;
}

}  // namespace

namespace Time {
float Delta() { return C().delta; }
double Now() { return C().now; }
float UnscaledDelta() { return C().unscaledDelta; }
double RealNow() { return C().realNow; }
float Scale() { return C().scale; }
void SetScale(float scale) { C().scale = std::max(0.f, scale); }
float FixedDelta() { return C().fixedDelta; }
void SetFixedDelta(float seconds) { C().fixedDelta = std::max(1e-4f, seconds); }
double PhysicsNow() { return C().inPhysics ? C().physicsNow : C().now; }
float Interpolation() {
    return static_cast<float>(std::clamp(C().accumulator / C().fixedDelta, 0.0, 1.0));
}
int64_t FrameCount() { return C().frame; }
bool InPhysicsStep() { return C().inPhysics; }
}  // namespace Time

namespace TimeControl {
void BeginFrame(float realSeconds) {
    Clocks& c = C();
    ++c.frame;
    c.unscaledDelta = realSeconds;
    c.delta = realSeconds * c.scale;
    c.realNow += realSeconds;
    c.physicsNow = c.now;
    c.now += c.delta;
    c.accumulator += c.delta;
    c.stepsThisFrame = 0;
}

bool NextPhysicsStep() {
    Clocks& c = C();
    // A little slack, so that 50 steps a second on 60 frames never lose a step to rounding.
    if (c.accumulator + 1e-7 < c.fixedDelta) return false;
    if (c.stepsThisFrame == MaxStepsPerFrame) {
        c.accumulator = std::min(c.accumulator, static_cast<double>(c.fixedDelta));
        return false;
    }
    ++c.stepsThisFrame;
    c.accumulator = std::max(0.0, c.accumulator - c.fixedDelta);
    c.physicsNow += c.fixedDelta;
    return true;
}

void EndPhysicsSteps() {
    C().inPhysics = false;
}

void RestartPhysicsSteps() {
    C().accumulator = 0;
}

void SetInPhysicsStep(bool inside) {
    C().inPhysics = inside;
}
}  // namespace TimeControl

namespace Random {
void Seed(uint64_t seed) { Generator().seed(seed); }
int Range(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(Generator());
}
float Range(float low, float high) {
    if (high <= low) return low;
    // Both ends included, as a fraction of the full range of the generator.
    const double t = static_cast<double>(Generator()()) / static_cast<double>(std::mt19937_64::max());
    return static_cast<float>(low + (high - low) * t);
}
float Value() { return Range(0.f, 1.f); }
bool Chance(float probability) { return Value() < probability; }
}  // namespace Random

}  // namespace kelto
