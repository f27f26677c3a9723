#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

/// A marker for placing flight points in an editor; a running game draws nothing of it.
class FlightPointGizmo : public Component {
public:
    static void Describe(Type<FlightPointGizmo>& type);

private:
    float IdleRadius = 5;
    Color IdleColor = colors::White;
    float SelectedRadius = 10;
    Color SelectedColor{1, 0, 0, 1};
};

}  // namespace kelto
