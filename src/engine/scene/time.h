#pragma once
#include <cstdint>

namespace kelto {

/// The clocks of the game. All of them are advanced by the engine's frame, so that a seeded, scripted run replays
/// exactly. Seconds throughout.
namespace Time {

/// Game time: scaled, and standing still at time scale 0.
float Delta();
double Now();
/// Real time: what passed outside the game, unscaled.
float UnscaledDelta();
double RealNow();
float Scale();
void SetScale(float scale);
/// The physics step in game seconds, 0.02 unless slow motion shrinks it.
float FixedDelta();
void SetFixedDelta(float seconds);
/// Inside `OnPhysicsStep`, the time of the step; elsewhere `Now`.
double PhysicsNow();
/// How far the drawn frame lies between the last two physics steps, from 0 to 1.
float Interpolation();
int64_t FrameCount();
/// True while the frame is inside the physics steps.
bool InPhysicsStep();

}  // namespace Time

/// The game's random numbers, from one seeded generator.
namespace Random {

void Seed(uint64_t seed);
/// From `low` up to but excluding `high`; `low` when the range is empty.
int Range(int low, int high);
/// From `low` to `high`, both included.
float Range(float low, float high);
/// From 0 to 1, both included.
float Value();
/// True with the given chance.
bool Chance(float probability);

}  // namespace Random

}  // namespace kelto
