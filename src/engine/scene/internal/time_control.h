#pragma once
#include <cstdint>

namespace kelto::TimeControl {

/// The frame's side of the clocks.
void BeginFrame(float realSeconds);
/// Returns false when no step is due; otherwise advances the physics clock by one step.
bool NextPhysicsStep();
void EndPhysicsSteps();
/// Drops the part of a step that the frames so far have left over, so that the next step falls due a whole step of
/// game time from now.
void RestartPhysicsSteps();
void SetInPhysicsStep(bool inside);

}  // namespace kelto::TimeControl
