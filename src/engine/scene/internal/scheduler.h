#pragma once
#include <functional>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace kelto {

/// Runs the started routines and delayed calls, in the order they were started.
class Scheduler {
public:
    static RoutineHandle Start(Routine routine, Handle host);
    /// Calls `action` after `seconds` of game time, unless `host` has died by then.
    static void Invoke(Handle host, std::function<void()> action, float seconds);
    static void CancelInvokes(Handle host);
    /// Stops the routines whose host is `host`, without callbacks.
    static void StopAll(Handle host);
    static void Stop(const RoutineHandle& routine);

    /// The step of the frame after OnFrame, and the one after drawing.
    static void RunFrame();
    static void RunEndOfFrame();
    static int RunningCount();
};

}  // namespace kelto
