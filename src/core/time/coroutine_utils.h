#pragma once
#include "engine/scene/routine.h"

namespace kelto {

namespace CoroutineUtils {

/// Ends in the first frame in which at least `time` real seconds have passed since its first step, whatever the
/// time scale (0 while a match is paused); at once for 0.
Routine WaitForUnscaledSeconds(float time);

}  // namespace CoroutineUtils
}  // namespace kelto
