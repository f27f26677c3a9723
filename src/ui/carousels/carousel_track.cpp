/*
 * A finger's `Begin`, `Move` and `End` set the position directly and leave a flick speed behind;
 * `Step` then carries the motion on, one state at a time. A flick starts in Sliding, passes
 * through EnteringSpring and ReturningSpring if it overruns an end of a plain list, and otherwise
 * slows until `Step` asks for a snap. `StartMove` replaces whatever motion was running. `Measure`
 * has to run before any of this, because the ends it computes decide when to wrap or spring.
 */
#include "ui/carousels/carousel_track.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace kelto {

void CarouselTrack::Measure(int itemCount) {
    // Five items 70 apart give 280; with a spring length of 30 the position then runs from 30 to
    // 310.
    fullLength = distance * static_cast<float>(itemCount - 1);
    SetSpringLength(springLength);
}

void CarouselTrack::SetSpringLength(float value) {
    springLength = value;
    minPosition = value;
    maxPosition = fullLength + value;
}

int CarouselTrack::NearestItem(int itemCount, bool repeating) const {
    // Adding a half rounds to the nearest: with spring 30 and distance 70, position 134 gives item
    // 1 and 135 gives item 2.
    const float q = std::floor(position - springLength) / distance + 0.5f;
    // Floored before the cast, which would round towards zero and turn -0.5 into item 0 instead of
    // the one before it.
    if (repeating) return Modulo(static_cast<int>(std::floor(q)), itemCount);
    return std::clamp(static_cast<int>(q), 0, itemCount - 1);
}

void CarouselTrack::Begin(int id, float coordinate) {
    _touch = id;
    _following = false;
    _idleFrames = 0;
    _idleCounting = true;
    state = CarouselState::None;
    _startPosition = position;
    _startCoordinate = _lastCoordinate = coordinate;
}

void CarouselTrack::Move(int id, float coordinate, bool repeating) {
    // Only the finger that began last is followed; others are ignored.
    if (id != _touch) return;
    // A finger moving towards lower coordinates moves the list forwards.
    velocity = _lastCoordinate - coordinate;
    _lastCoordinate = coordinate;
    float travel = coordinate - _startCoordinate;
    if (!_following) {
        if (std::abs(travel) <= StartDistance) return;
        // The drag starts here, so the list does not jump by the threshold.
        _following = true;
        _startCoordinate = coordinate;
        travel = 0;
    }
    _idleFrames = 0;
    ++_moves;
    // Reckoned from the start of the drag and not from the last position, so `ApplyEnds` damps the
    // whole pull once instead of damping an already damped one.
    position = _startPosition - travel;
    ApplyEnds(repeating);
}

CarouselTrack::Release CarouselTrack::End(int id) {
    if (id != _touch) return Release::Ignored;
    _touch = NoTouch;
    _idleCounting = false;
    _following = false;
    if (_moves <= 1) velocity = 0;
    if (std::abs(velocity) <= 0.1f) return Release::Still;
    state = CarouselState::Sliding;
    velocity = std::clamp(velocity, -_maxFlick, _maxFlick);
    return Release::Flick;
}

void CarouselTrack::SpringIfPastEnd(bool repeating) {
    // Needed after a still release, which leaves the state at None, where `Step` would let the
    // list rest past its end.
    if (!repeating && (position < minPosition || position > maxPosition)) state = CarouselState::EnteringSpring;
}

void CarouselTrack::Cancel(int id) {
    if (id == _touch) _touch = NoTouch;
}

void CarouselTrack::IdleFinger() {
    if (!_idleCounting) return;
    // Only a followed move restarts this count. After six frames without one the speed and the
    // move count are cleared, and a single move after that is still too few for a flick.
    if (++_idleFrames >= IdleFrames) {
        velocity = 0;
        _moves = 0;
    }
}

// A plain list shows at most the spring length past an end, reached by a pull of 200 units.
void CarouselTrack::ApplyEnds(bool repeating) {
    float& p = position;
    // In a plain list with a spring length of 30, a pull of 100 units past the end shows 30 *
    // sin(45°), about 21.
    if (p < minPosition) {
        if (repeating)
            p += TurnLength();
        else
            p = minPosition - std::sin(std::min(std::abs(p - minPosition) / PullForFullSpring, 1.f) * Pi / 2) *
                                  springLength;
    } else if (p > maxPosition) {
        if (repeating)
            p -= TurnLength();
        else
            p = maxPosition + std::sin(std::min(std::abs(p - maxPosition) / PullForFullSpring, 1.f) * Pi / 2) *
                                  springLength;
    }
}

void CarouselTrack::StartMove(float length, float time, std::optional<float> end) {
    _moveFrom = position;
    _moveLength = length;
    // An end apart from the length lets a repeating list run on past its last item and finish on
    // the equal place a turn away: from 310 by 70 to 380, ending on 30.
    _moveEnd = end.value_or(position + length);
    _moveElapsed = 0;
    _moveTime = time;
    velocity = 0;
    state = CarouselState::CameraMoving;
}

bool CarouselTrack::Step(float dt, bool repeating) {
    float& p = position;
    float& v = velocity;
    const float s = springLength;
    switch (state) {
        case CarouselState::None:
        case CarouselState::CameraWaiting: break;
        case CarouselState::Sliding:
            // The direction is tested too, because a wrap can land past the other end: with ends
            // at 30 and 310 and a turn of 350, 20 becomes 370, which must slide on down and not
            // wrap back.
            if (v < 0 && p < minPosition) {
                if (repeating)
                    p += TurnLength();
                else
                    state = CarouselState::EnteringSpring;
            } else if (v > 0 && p > maxPosition) {
                if (repeating)
                    p -= TurnLength();
                else
                    state = CarouselState::EnteringSpring;
            } else {
                // The speed is in units a frame at 60 frames a second. At that rate a speed of 10
                // moves the list by 10 and drops to 9.5.
                p += v * dt * 60;
                v -= 3 * v * dt;
                // The state stays Sliding, so the caller has to start the snap itself, usually by
                // `StartMove`.
                return std::abs(v) < SnapSpeed;
            }
            break;
        case CarouselState::CameraMoving: {
            // A long last frame ends the move on its target, not past it.
            const float t = std::min(_moveElapsed + dt, _moveTime);
            _moveElapsed = t;
            // A move of zero time ends here on its first step, before the division below.
            if (t >= _moveTime) {
                p = _moveEnd;
                state = CarouselState::None;
            } else {
                p = _moveFrom + _moveLength * (1 - std::cos(Pi * t / _moveTime)) / 2;
            }
            break;
        }
        case CarouselState::EnteringSpring: {
            // The overshoot that the flick allows.
            const float r = v / _maxFlick * s;
            // Half the greatest flick speed allows half the spring length. The list moves on,
            // slowing, until its overshoot meets this shrinking allowance.
            if ((v < 0 && p - minPosition > r) || (v > 0 && p - maxPosition < r)) {
                v -= 3 * v * dt;
                p += v * dt * 30;
            } else if (p > maxPosition) {
                // From here `velocity` holds the overshoot, scaled to the flick range, and no
                // longer a speed. Being set from the position, it also springs back a list that
                // was let go without a flick.
                v = (p - maxPosition) / s * _maxFlick;
                state = CarouselState::ReturningSpring;
            } else if (p < minPosition) {
                v = (p - minPosition) / s * _maxFlick;
                state = CarouselState::ReturningSpring;
            } else {
                state = CarouselState::Sliding;
            }
            break;
        }
        case CarouselState::ReturningSpring: {
            // The sign tells which end was passed. The position is rebuilt from the decaying
            // value, starting exactly where the last state left it, so there is no jump.
            const float end = v > 0 ? maxPosition : minPosition;
            p = end + v / _maxFlick * s;
            if ((p > maxPosition && v > 0.2f) || (p < minPosition && v < -0.2f)) {
                v -= 6 * v * dt;
            } else {
                // The decay alone would never quite arrive, so the last small remainder is cut
                // off.
                p = end;
                v = 0;
                state = CarouselState::None;
            }
            break;
        }
    }
    return false;
}

}  // namespace kelto
