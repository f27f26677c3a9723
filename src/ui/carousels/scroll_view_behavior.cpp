#include "ui/carousels/scroll_view_behavior.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/app/application.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "ui/carousels/carousel_placement.h"

namespace kelto {

KELTO_ABSTRACT(ScrollViewBehavior);

void ScrollViewBehavior::Describe(Type<ScrollViewBehavior>& type) {
    type.Field("vertical", &ScrollViewBehavior::vertical)
        .Field("snapToClosest", &ScrollViewBehavior::snapToClosest)
        .Field("repeating", &ScrollViewBehavior::repeating)
        .Field("itemScaleFactor", &ScrollViewBehavior::itemScaleFactor)
        .Field("minObjectScale", &ScrollViewBehavior::minObjectScale)
        .Field("distanceItemVisible", &ScrollViewBehavior::distanceItemVisible)
        .Field("scalingMaxDistance", &ScrollViewBehavior::scalingMaxDistance)
        .Field("scalingMinDistance", &ScrollViewBehavior::scalingMinDistance)
        .Field("distanceBetweenItems", &ScrollViewBehavior::distanceBetweenItems)
        .Field("inputControlEnabled", &ScrollViewBehavior::inputControlEnabled)
        .Field("inputControlSpeed", &ScrollViewBehavior::inputControlSpeed)
        .Field("currentItemName", &ScrollViewBehavior::currentItemName)
        .Operation("OnRightClick", &ScrollViewBehavior::OnRightClick)
        .Operation("OnLeftClick", &ScrollViewBehavior::OnLeftClick);
}

namespace {

/// The pad's and remote's named controls; none without an application.
const VirtualInput* Controls() {
    const Application* app = Application::Current();
    return app ? &app->Controls() : nullptr;
}

float Axis(const VirtualInput& controls, std::string_view name) {
    return controls.HasAxis(name) ? controls.GetAxis(name) : 0;
}

bool Held(const VirtualInput& controls, std::string_view name) {
    return controls.HasButton(name) && controls.GetButton(name);
}

}  // namespace

void ScrollViewBehavior::OnStart() {
    CreateList();
    ItemCountChanged();
}

void ScrollViewBehavior::SetListener(Listener* listener) {
    _listener = dynamic_cast<Component*>(listener);
}

void ScrollViewBehavior::SetCurrentItem(int value) {
    const int k = std::clamp(value, 0, std::max(itemCount - 1, 0));
    _currentItem = k;
    _currentPosition = _springLength + static_cast<float>(k) * distanceBetweenItems;
    NotifyListener();
    PlaceItems();
}

void ScrollViewBehavior::SetSpringLength(float value) {
    _springLength = value;
    _scrollMinPosition = value;
    _scrollMaxPosition = _fullScrollingLength + value;
}

void ScrollViewBehavior::ItemCountChanged() {
    _scrollMinPosition = _springLength;
    _fullScrollingLength = distanceBetweenItems * static_cast<float>(itemCount - 1);
    _scrollMaxPosition = _fullScrollingLength + _springLength;
}

void ScrollViewBehavior::CancelAllTouches() {
    _currentTouchIndex = NoTouch;
}

void ScrollViewBehavior::Refresh() {
    for (SceneObject* child : Owner().Children()) child->SetActive(false);
}

int ScrollViewBehavior::NextItem() const {
    return _currentItem >= itemCount - 1 ? 0 : _currentItem + 1;
}

int ScrollViewBehavior::PreviousItem() const {
    return _currentItem <= 0 ? itemCount - 1 : _currentItem - 1;
}

void ScrollViewBehavior::OnRightClick() {
    GoToItem(NextItem());
}

void ScrollViewBehavior::OnLeftClick() {
    GoToItem(PreviousItem());
}

// A repeating list wraps by one turn; a plain one shows at most the spring length past an end, reached by a pull
// of 200 units.
void ScrollViewBehavior::ApplyEnds() {
    float& p = _currentPosition;
    const float s = _springLength;
    if (p < _scrollMinPosition) {
        if (repeating)
            p += TurnLength();
        else
            p = _scrollMinPosition -
                std::sin(std::min(std::abs(p - _scrollMinPosition) / PullForFullSpring, 1.f) * Pi / 2) * s;
    } else if (p > _scrollMaxPosition) {
        if (repeating)
            p -= TurnLength();
        else
            p = _scrollMaxPosition +
                std::sin(std::min(std::abs(p - _scrollMaxPosition) / PullForFullSpring, 1.f) * Pi / 2) * s;
    }
}

void ScrollViewBehavior::GoToItem(int itemIndex, bool) {
    const float d = distanceBetweenItems;
    const int k = std::clamp(itemIndex, 0, std::max(itemCount - 1, 0));
    const float target = d * static_cast<float>(k) + _springLength;
    float length = 0;
    if (repeating) {
        if (_currentPosition < _scrollMinPosition - d / 2)
            _currentPosition += TurnLength();
        else if (_currentPosition > _scrollMaxPosition + d / 2)
            _currentPosition -= TurnLength();
        length = target - _currentPosition;
        // The short way, across the seam.
        if (std::abs(length) > _fullScrollingLength / 2)
            length = -Sign(target - _currentPosition) * (TurnLength() - std::abs(length));
    } else {
        length = target - _currentPosition;
    }
    _cameraStartingPosition = _currentPosition;
    _cameraMovementLength = length;
    _cameraMovementPosition = target;
    _cameraMoveTimePosition = 0;
    _cameraMoveTime = MoveTime;
    _swipingDelta = 0;
    _scrollState = ScrollState::CameraMoving;
}

void ScrollViewBehavior::ScrollUpdate() {
    const float dt = Time::Delta();
    const float input = ReadControls(dt);
    FindCurrentItem();
    StepState(input, dt);
    IdleFinger();
    NotifyListener();
    PlaceItems();
    _touchEndedThisFrame = false;
}

// A tap on a direction steps one item (a negative axis steps forwards), holding it scrolls, letting go lets the
// list slide on; a held shoulder button steps again each time a move has ended.
float ScrollViewBehavior::ReadControls(float dt) {
    const VirtualInput* controls = Controls();
    if (!inputControlEnabled || FingerDown() || _touchEndedThisFrame || !controls) return 0;
    float axis = Axis(*controls, "HorizontalP1");
    if (axis == 0) axis = Axis(*controls, "HorizontalP2");
    bool stepped = false;
    if (axis == -1 && _previousInput == 0) {
        GoToItem(NextItem());
        stepped = true;
    } else if (axis == 1 && _previousInput == 0) {
        GoToItem(PreviousItem());
        stepped = true;
    }
    const float a = -axis;
    if (axis == 0) {
        if (_scrollState != ScrollState::CameraMoving) {
            if (Held(*controls, "R1R2P1") || Held(*controls, "R1R2P2"))
                GoToItem(PreviousItem());
            else if (Held(*controls, "L1L2P1") || Held(*controls, "L1L2P2"))
                GoToItem(NextItem());
        }
        if (_inputUsed) {
            _inputUsed = false;
            _scrollState = ScrollState::Sliding;
        }
    } else if (stepped) {
        if (_inputUsed) {
            _inputUsed = false;
            _scrollState = ScrollState::Sliding;
        }
    } else {
        _currentPosition += inputControlSpeed * a * dt;
        _swipingDelta = dt * (inputControlSpeed / InputControlMultiplier * a);
        _inputUsed = true;
        _scrollState = ScrollState::None;
        ApplyEnds();
    }
    _previousInput = a;
    return a;
}

// The item nearest the centre. A long drag or an overshoot may carry the position past either end, so the index is
// wrapped or clamped into the list whatever the position.
void ScrollViewBehavior::FindCurrentItem() {
    if (itemCount <= 0) return;
    const float q = std::floor(_currentPosition - _springLength) / distanceBetweenItems + 0.5f;
    if (repeating)
        _currentItem = Modulo(static_cast<int>(std::floor(q)), itemCount);
    else
        _currentItem = std::clamp(static_cast<int>(q), 0, itemCount - 1);
}

void ScrollViewBehavior::StepState(float input, float dt) {
    float& p = _currentPosition;
    float& v = _swipingDelta;
    const float s = _springLength;
    switch (_scrollState) {
        case ScrollState::None:
            // A list at rest always settles on an item.
            if (std::abs(p - (s + distanceBetweenItems * static_cast<float>(_currentItem))) > 0.1f && input == 0 &&
                !FingerDown())
                GoToItem(_currentItem);
            break;
        case ScrollState::Sliding:
            if (v < 0 && p < _scrollMinPosition) {
                if (repeating)
                    p += TurnLength();
                else
                    _scrollState = ScrollState::EnteringSpring;
            } else if (v > 0 && p > _scrollMaxPosition) {
                if (repeating)
                    p -= TurnLength();
                else
                    _scrollState = ScrollState::EnteringSpring;
            } else {
                p += v * dt * 60;
                v -= 3 * v * dt;
                if (snapToClosest && std::abs(v) < _snapSpeed) GoToItem(_currentItem);
            }
            break;
        case ScrollState::CameraMoving: {
            const float t = _cameraMoveTimePosition + dt;
            _cameraMoveTimePosition = t;
            if (t >= _cameraMoveTime) {
                p = _cameraMovementPosition;
                _scrollState = ScrollState::None;
            } else {
                p = _cameraStartingPosition + _cameraMovementLength * (1 - std::cos(Pi * t / _cameraMoveTime)) / 2;
            }
            break;
        }
        case ScrollState::EnteringSpring: {
            // The overshoot that the flick allows.
            const float r = v / 60 * s;
            if ((v < 0 && p - _scrollMinPosition > r) || (v > 0 && p - _scrollMaxPosition < r)) {
                v -= 3 * v * dt;
                p += v * dt * 30;
            } else if (p > _scrollMaxPosition) {
                v = (p - _scrollMaxPosition) / s * 60;
                _scrollState = ScrollState::ReturningSpring;
            } else if (p < _scrollMinPosition) {
                v = (p - _scrollMinPosition) / s * 60;
                _scrollState = ScrollState::ReturningSpring;
            } else {
                _scrollState = ScrollState::Sliding;
            }
            break;
        }
        case ScrollState::ReturningSpring: {
            const float end = v > 0 ? _scrollMaxPosition : _scrollMinPosition;
            p = end + v / 60 * s;
            if ((p > _scrollMaxPosition && v > 0.2f) || (p < _scrollMinPosition && v < -0.2f)) {
                v -= 6 * v * dt;
            } else {
                p = end;
                v = 0;
                _scrollState = ScrollState::None;
            }
            break;
        }
    }
}

// A finger that stopped before lifting gives no flick.
void ScrollViewBehavior::IdleFinger() {
    if (!_fingerIdleCounterEnabled) return;
    if (++_fingerIdleCounter >= IdleFrames) {
        _swipingDelta = 0;
        _deltaDataCount = 0;
    }
}

void ScrollViewBehavior::NotifyListener() {
    auto* listener = dynamic_cast<Listener*>(_listener.Get());
    if (!listener || _currentItem == _previousItem) return;
    if (SceneObject* item = ObjectAtIndex(_currentItem, true)) listener->ItemSelected(*item, *this);
    _previousItem = _currentItem;
}

float ScrollViewBehavior::ScaleAt(float offset) const {
    const float away = std::abs(offset);
    if (away >= scalingMaxDistance) return minObjectScale;
    const float span = scalingMaxDistance - scalingMinDistance;
    if (away > scalingMinDistance && span > 0)
        return std::min(minObjectScale + (1 - (away - scalingMinDistance) / span) * (1 - minObjectScale), 1.f);
    return 1;
}

void ScrollViewBehavior::PlaceItems() {
    if (!repeating) _currentPosition = std::clamp(_currentPosition, 0.f, _fullScrollingLength + 2 * _springLength);
    for (int i = 0; i < itemCount; ++i) {
        float x = distanceBetweenItems * static_cast<float>(i) + _springLength - _currentPosition;
        if (repeating) {
            if (x > _fullScrollingLength / 2)
                x -= TurnLength();
            else if (x < -_fullScrollingLength / 2)
                x += TurnLength();
        }
        if (std::abs(x) <= distanceItemVisible) {
            SceneObject* item = ObjectAtIndex(i, true);
            if (!item) continue;
            if (!item->Parent() || !item->ActiveSelf()) {
                item->SetParent(&Owner(), false);
                item->SetActive(true);
            }
            const float scale = std::min(ScaleAt(x) * itemScaleFactor, itemScaleFactor);
            item->SetLocalScale({scale, scale, item->LocalScale().z});
            PlaceCarouselItem(*item, vertical ? Vec3{0, x, 1} : Vec3{x, 0, 1});
        } else if (SceneObject* item = ObjectAtIndex(i, false);
                   item && item->Parent() == &Owner() && item->ActiveSelf()) {
            item->SetActive(false);
            ObjectHidden(*item);
        }
    }
}

void ScrollViewBehavior::TouchBegan(int id, Vec2 position) {
    if (FingerDown()) return;
    _currentTouchIndex = id;
    _touchMovedEnoughToStartScrolling = false;
    _fingerIdleCounter = 0;
    _fingerIdleCounterEnabled = true;
    _scrollState = ScrollState::None;
    _swipeStartListPosition = _currentPosition;
    _swipeStartPosition = _swipeLastPosition = Coordinate(position);
}

void ScrollViewBehavior::TouchMoved(int id, Vec2 position) {
    if (id != _currentTouchIndex) return;
    const float p = Coordinate(position);
    // A finger moving towards lower coordinates moves the list forwards.
    _swipingDelta = _swipeLastPosition - p;
    _swipeLastPosition = p;
    float travel = p - _swipeStartPosition;
    if (!_touchMovedEnoughToStartScrolling) {
        if (std::abs(travel) <= _distanceToStartScrolling) return;
        // The drag starts here, so the list does not jump by the threshold.
        _touchMovedEnoughToStartScrolling = true;
        _swipeStartPosition = p;
        travel = 0;
    }
    _fingerIdleCounter = 0;
    ++_deltaDataCount;
    _currentPosition = _swipeStartListPosition - travel;
    ApplyEnds();
}

void ScrollViewBehavior::TouchEnded(int id, Vec2) {
    if (id != _currentTouchIndex) return;
    _currentTouchIndex = NoTouch;
    _fingerIdleCounterEnabled = false;
    if (_deltaDataCount <= 1) _swipingDelta = 0;
    if (std::abs(_swipingDelta) > 0.1f) {
        _scrollState = ScrollState::Sliding;
        _swipingDelta = std::clamp(_swipingDelta, -MaxScrollSwipingDelta, MaxScrollSwipingDelta);
    } else if (snapToClosest) {
        GoToItem(_currentItem);
    }
    if (!repeating && (_currentPosition < _scrollMinPosition || _currentPosition > _scrollMaxPosition))
        _scrollState = ScrollState::EnteringSpring;
    _touchMovedEnoughToStartScrolling = false;
    _touchEndedThisFrame = true;
}

void ScrollViewBehavior::TouchCanceled(int id) {
    if (id == _currentTouchIndex) _currentTouchIndex = NoTouch;
}

}  // namespace kelto
