#pragma once
#include <cstdint>

namespace kelto::TimeControl {

/// The frame's side of the clocks.
void BeginFrame(float realSeconds);
/// Returns false when no step is due; otherwise advances the physics clock by one step.
bool NextPhysicsStep();
void EndPhysicsSteps();
void SetInPhysicsStep(bool inside);

}  // namespace kelto::TimeControl
