#pragma once
#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class DroneMenuHandler;
class RectTransform;

/// A drone: a small flying panel that its handler flies to a numbered position of the screen and away again.
/// Flights run on real time, so drones also come and go in a paused match.
class DroneMenuItem : public Component {
public:
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };
    static void Describe(Type<DroneMenuItem>& type);

    /// Flies from wherever it is to the handler's position; returns the flight's length in flight-time units
    /// times the handler's speed factor.
    virtual float MoveToPosition(int positionIndex);
    /// Flies one screen away in its own hide direction, from wherever it is; the argument does not change that.
    virtual float MoveToHide(Direction direction);
    float MoveToHide() { return MoveToHide(hideDirection); }
    /// Advances the flight by `dt` flight-time units, at most `MaxStep` of them.
    virtual void UpdateFlight(float dt);

    void SetHandler(DroneMenuHandler* handler);
    DroneMenuHandler* Handler() const;
    bool Flying() const { return _movingDirection != 0; }
    int PositionIndex() const { return positionIndex; }
    /// Where the drone is, in the handler's space.
    Vec2 Position() const;
    void SetPosition(Vec2 position);

    Direction hideDirection = Direction::Right;
    AnimationCurve moveCurve = AnimationCurve::Linear(0, 0, 1, 1);  // progress to the share of the path

    static constexpr float MaxStep = 0.05f;  // flight-time units a frame: slow frames slow the flight down

protected:
    void OnFrame() override;

private:
    Ref<DroneMenuHandler> _handler;
    int positionIndex = 0;
    float _moveTime = 1;
    float _moveTimePosition = 0;
    Vec2 _moveStartPosition, _moveEndPosition;
    int _movingDirection = 0;  // 0 resting, -1 flying
};

}  // namespace kelto
