#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace kelto {

class GoalResizer;

/// Two goals that grow to 20 at the start and then follow the keys: U makes them larger, D smaller.
class FlightTestScript : public Component {
public:
    static void Describe(Type<FlightTestScript>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    Routine StartResize();

    Ref<GoalResizer> goal1, goal2;
    int size = 0;
};

}  // namespace kelto
