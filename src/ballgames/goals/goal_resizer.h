#pragma once
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace kelto {

/// A goal whose height changes step by step. Its first child holds the goal's parts, laid out for a height s:
/// the triggers "Goal1" and "Goal2" centred at s / 2 and s + `_height_down` + `_height_up` tall, "Top" at s,
/// "Middle" s + 1 tall, and the hockey goal's "HockeyTop" and "HockeyMiddle" likewise, 6 lower.
class GoalResizer : public Component {
public:
    static void Describe(Type<GoalResizer>& type);

    /// Grows or shrinks the goal towards `size` by `stepSize` a frame.
    void StartResizer(float size, float stepSize);
    /// Lays the parts out for `size`, or for the current size when it is 0; the current size stays.
    void ResizeGoal(float size);
    float CurrentSize = 0;
    float NewSize = 0;
    /// Keeps following `NewSize` once it is reached.
    bool ContinuousResize = false;

private:
    Routine Resize();
    void LayOut(float size);

    float step = 1;
    int _height_up = 33, _height_down = 33;
    bool resize = true;
};

}  // namespace kelto
