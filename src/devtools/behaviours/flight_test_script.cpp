/*
 * Starts a resize of both goals, then hands them `size` in each frame that has an input. The keys
 * change only `size`; the goals see it through `NewSize`.
 */
#include "devtools/behaviours/flight_test_script.h"

#include "ballgames/goals/goal_resizer.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/ui/event_system.h"

namespace kelto {

KELTO_COMPONENT(FlightTestScript);

void FlightTestScript::Describe(Type<FlightTestScript>& type) {
    type.Field("goal1", &FlightTestScript::goal1)
        .Field("goal2", &FlightTestScript::goal2)
        .Field("size", &FlightTestScript::size)
        .DebugTool();
}

void FlightTestScript::OnStart() {
    Start(StartResize());
}

Routine FlightTestScript::StartResize() {
    if (goal1) goal1->StartResizer(20, 1);
    if (goal2) goal2->StartResizer(20, 1);
    // Nothing is awaited; this statement is what makes the function a coroutine, as its return
    // type requires.
    co_return;
}

void FlightTestScript::OnFrame() {
    const Input* input = EventSystem::CurrentInput();
    if (!input) return;
    // Adds 5 for each frame in which the key counts as pressed; U and D together cancel out.
    if (input->GetKey("u")) size += 5;
    if (input->GetKey("d")) size -= 5;
    for (const Ref<GoalResizer>& goal : {goal1, goal2})
        if (goal) {
            goal->ContinuousResize = true;
            goal->NewSize = static_cast<float>(size);
        }
}

}  // namespace kelto
