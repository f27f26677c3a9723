#pragma once
#include <array>
#include <cstddef>

namespace kelto {

/// The parts of a frame that the world times apart, in the order they run (see World::Frame).
enum class FrameStep {
    Input,
    Starts,        // pending OnStart
    PhysicsHooks,  // OnPhysicsStep, in every physics step
    PhysicsSolve,  // the solve and the contacts, in every physics step
    FrameHooks,    // OnFrame
    Routines,      // routines and delayed calls
    Animate,
    LateFrame,     // OnLateFrame
    Layout,
    Draw,          // sorting, batching and handing the batches to the GPU
    Audio,
    EndOfFrame,    // end-of-frame routines and destruction
    Loads,         // the scene loads asked during the frame
    Count,
};
const char* FrameStepName(FrameStep step);
constexpr size_t FrameStepCount = static_cast<size_t>(FrameStep::Count);

/// Where a frame's time went, in seconds of the steady clock.
struct FrameTimes {
    std::array<double, FrameStepCount> seconds{};
    double& operator[](FrameStep step) { return seconds[static_cast<size_t>(step)]; }
    double operator[](FrameStep step) const { return seconds[static_cast<size_t>(step)]; }
};

/// The world's own stopwatch: while on, every frame times its steps, at a few reads of the clock a frame.
namespace FrameTiming {
void SetOn(bool on);
bool On();
const FrameTimes& LastFrame();
/// How long the last scene load took, in seconds: dropping the old scenes, building the new one's objects and
/// their OnCreate and OnEnable. Measured whether or not timing is on.
double LastLoadSeconds();
}  // namespace FrameTiming

}  // namespace kelto
