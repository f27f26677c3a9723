/*
 * Moves a drone in a straight line between two points, with a curve setting the pace.
 * MoveToPosition and MoveToHide only note the start and end and reset the clock; OnFrame then
 * advances UpdateFlight until the clock reaches _moveTime. Without a handler a flight ends where
 * it began.
 */
#include "match/drones/drone_menu_item.h"

#include <algorithm>

#include "engine/animation/animation_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "match/drones/drone_menu_handler.h"

namespace kelto {

KELTO_COMPONENT(DroneMenuItem);
KELTO_ENUM_AS(DroneDirection, DroneMenuItem::Direction, Up, Down, Left, Right);

void DroneMenuItem::Describe(Type<DroneMenuItem>& type) {
    type.Field("hideDirection", &DroneMenuItem::hideDirection).Field("moveCurve", &DroneMenuItem::moveCurve);
}

void DroneMenuItem::SetHandler(DroneMenuHandler* handler) {
    _handler = Ref<DroneMenuHandler>(handler);
}

DroneMenuHandler* DroneMenuItem::Handler() const {
    return _handler.Get();
}

// A drone hangs from the middle of its handler, so its anchored position is its place in the handler's space.
Vec2 DroneMenuItem::Position() const {
    if (auto* rect = Get<RectTransform>()) return rect->anchoredPosition;
    const Vec3 at = Owner().LocalPosition();
    return {at.x, at.y};
}

void DroneMenuItem::SetPosition(Vec2 position) {
    if (auto* rect = Get<RectTransform>()) {
        rect->anchoredPosition = position;
        return;
    }
    // Only x and y belong to the flight; z keeps its value.
    Owner().SetLocalPosition({position.x, position.y, Owner().LocalPosition().z});
}

float DroneMenuItem::MoveToPosition(int index) {
    _moveStartPosition = Position();
    _moveEndPosition = _handler ? _handler->PositionVector(index) : _moveStartPosition;
    _movingDirection = -1;
    _moveTimePosition = 0;
    positionIndex = index;
    return _moveTime * (_handler ? _handler->MoveSpeedMultiplier() : 1);
}

float DroneMenuItem::MoveToHide(Direction) {
    _moveStartPosition = Position();
    // The offset is added to the present place, so a drone called back halfway in still travels a
    // whole screen from there.
    _moveEndPosition = _moveStartPosition + (_handler ? _handler->OffsetVector(*this) : Vec2{});
    _movingDirection = -1;
    _moveTimePosition = 0;
    return _moveTime * (_handler ? _handler->MoveSpeedMultiplier() : 1);
}

void DroneMenuItem::OnFrame() {
    // At a multiplier of 3, a frame of 0.01 s advances the clock by 0.03, so a flight of length 1
    // lasts about a third of a second.
    if (_movingDirection != 0) UpdateFlight(Time::UnscaledDelta() * (_handler ? _handler->MoveSpeedMultiplier() : 1));
}

void DroneMenuItem::UpdateFlight(float dt) {
    // A frame of 0.1 s at that multiplier asks for 0.3 and gets 0.05, so the drone does not jump
    // after a stall.
    _moveTimePosition += std::min(dt, MaxStep);
    const bool arrived = _moveTimePosition >= _moveTime;
    // Clamping makes the last step read the curve at exactly 1 and not beyond its end.
    if (arrived) _moveTimePosition = _moveTime;
    const float progress = _moveTimePosition / _moveTime;
    SetPosition(_moveStartPosition + (_moveEndPosition - _moveStartPosition) * moveCurve.Evaluate(progress));
    if (arrived) _movingDirection = 0;
}

}  // namespace kelto
