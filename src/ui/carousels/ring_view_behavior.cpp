#include "ui/carousels/ring_view_behavior.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/utilities/debug.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "ui/carousels/carousel_placement.h"
#include "ui/carousels/scroll_view_item.h"

namespace kelto {

KELTO_ENUM_AS(NonLinearType, RingViewBehavior::NonLinearType, None, Exponential, Split);
KELTO_ABSTRACT(RingViewBehavior);

void RingViewBehavior::Describe(Type<RingViewBehavior>& type) {
    type.Field("vertical", &RingViewBehavior::vertical)
        .Field("snapToClosest", &RingViewBehavior::snapToClosest)
        .Field("repeating", &RingViewBehavior::repeating)
        .Field("nonlinear", &RingViewBehavior::nonlinear)
        .Field("distanceModifier", &RingViewBehavior::distanceModifier)
        .Field("splitPosition", &RingViewBehavior::splitPosition)
        .Field("itemScaleFactor", &RingViewBehavior::itemScaleFactor)
        .Field("minObjectScale", &RingViewBehavior::minObjectScale)
        .Field("minObjectOpacity", &RingViewBehavior::minObjectOpacity)
        .Field("ringWidth", &RingViewBehavior::ringWidth)
        .Field("ringHeight", &RingViewBehavior::ringHeight)
        .Field("visibleItemCount", &RingViewBehavior::visibleItemCount);
}

void RingViewBehavior::OnStart() {
    CreateList();
    MeasureRing();
    AfterStart();
}

// One slot's turn of the ring, as a length along the list: dragging a finger by D brings the next item to the front.
void RingViewBehavior::MeasureRing() {
    const float slot = 2 * Pi / static_cast<float>(std::max(visibleItemCount, 1));
    float across = std::sin(slot);
    if (nonlinear == NonLinearType::Exponential)
        across = std::sin(std::pow(slot, distanceModifier));
    else if (nonlinear == NonLinearType::Split && splitPosition.x != 0)
        across = std::sin(slot) * splitPosition.y / splitPosition.x;
    _distanceBetweenItems = across * ringWidth / 2;
    _springLength = 0.7f * _distanceBetweenItems;
    _scrollMinPosition = _springLength;
    _distanceItemVisible = _distanceBetweenItems * static_cast<float>(visibleItemCount) / 2;
    _fullScrollingLength = _distanceBetweenItems * static_cast<float>(itemCount - 1);
    _scrollMaxPosition = _fullScrollingLength + _springLength;
}

void RingViewBehavior::SetListener(Listener* listener) {
    _listener = dynamic_cast<Component*>(listener);
}

void RingViewBehavior::SetCurrentItem(int value) {
    const int k = std::clamp(value, 0, std::max(itemCount - 1, 0));
    _currentItem = k;
    _cameraMoveTimePosition = _cameraMoveTime + 1;
    _swipingDelta = 0;
    _currentPosition = _springLength + _distanceBetweenItems * static_cast<float>(k);
    NotifyListener();
    PlaceItems();
}

void RingViewBehavior::SetSpringLength(float value) {
    _springLength = value;
    _scrollMinPosition = value;
    _scrollMaxPosition = _fullScrollingLength + value;
}

void RingViewBehavior::CancelAllTouches() {
    _currentTouchIndex = NoTouch;
}

void RingViewBehavior::GoToItem(int itemIndex, float time) {
    int backwards = 0, forwards = 0;
    if (itemCount > 0 && itemIndex != _currentItem) {
        for (int at = _currentItem; at != itemIndex && backwards < itemCount; ++backwards)
            at = at == 0 ? itemCount - 1 : at - 1;
        for (int at = _currentItem; at != itemIndex && forwards < itemCount; ++forwards)
            at = at + 1 >= itemCount ? 0 : at + 1;
    }
    const int steps = forwards <= backwards ? forwards : -backwards;
    const int k = std::clamp(itemIndex, 0, std::max(itemCount - 1, 0));
    const float d = _distanceBetweenItems;
    float length = 0;
    if (repeating) {
        if (_currentPosition < _scrollMinPosition - d / 2)
            _currentPosition += TurnLength();
        else if (_currentPosition > _scrollMaxPosition + d / 2)
            _currentPosition -= TurnLength();
        // From here to the current item's rest, then whole steps.
        length =
            d * static_cast<float>(steps) + (_springLength + d * static_cast<float>(_currentItem) - _currentPosition);
    } else {
        length = d * static_cast<float>(k) + _springLength - _currentPosition;
    }
    _cameraStartingPosition = _currentPosition;
    _cameraMovementLength = length;
    _cameraMoveTimePosition = 0;
    _cameraMoveTime = time;
    _swipingDelta = 0;
    _scrollState = ScrollState::CameraMoving;
}

void RingViewBehavior::GoToItemAfterTime(int itemIndex, float moveTime, float waitTime) {
    _cameraTargetItem = itemIndex;
    _cameraMoveTime = moveTime;
    _cameraWaitTime = waitTime;
    _scrollState = ScrollState::CameraWaiting;
}

void RingViewBehavior::ApplyEnds() {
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

void RingViewBehavior::ScrollUpdate() {
    const float dt = Time::Delta();
    FindCurrentItem();
    StepState(dt);
    IdleFinger();
    NotifyListener();
    PlaceItems();
}

void RingViewBehavior::FindCurrentItem() {
    if (itemCount <= 0) return;
    const float q = std::floor(_currentPosition - _springLength) / _distanceBetweenItems + 0.5f;
    if (repeating)
        _currentItem = Modulo(static_cast<int>(std::floor(q)), itemCount);
    else
        _currentItem = std::clamp(static_cast<int>(q), 0, itemCount - 1);
}

// A ring left between items stays there: it comes to rest on one only through a snap or an end spring.
void RingViewBehavior::StepState(float dt) {
    float& p = _currentPosition;
    float& v = _swipingDelta;
    const float s = _springLength;
    switch (_scrollState) {
        case ScrollState::None: break;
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
                if (snapToClosest && std::abs(v) < _snapSpeed) GoToItem(_currentItem, DefaultMoveTime);
            }
            break;
        case ScrollState::CameraWaiting:
            _cameraWaitTime -= dt;
            if (_cameraWaitTime <= 0) GoToItem(_cameraTargetItem, _cameraMoveTime);
            break;
        case ScrollState::CameraMoving: {
            // A long last frame ends the move on its target, not past it.
            const float t = std::min(_cameraMoveTimePosition + dt, _cameraMoveTime);
            _cameraMoveTimePosition = t;
            const float eased = _cameraMoveTime > 0 ? (1 - std::cos(Pi * t / _cameraMoveTime)) / 2 : 1;
            p = _cameraStartingPosition + _cameraMovementLength * eased;
            if (t >= _cameraMoveTime) _scrollState = ScrollState::None;
            break;
        }
        case ScrollState::EnteringSpring: {
            const float r = v / MaxScrollSwipingDelta * s;
            if ((v < 0 && p - _scrollMinPosition > r) || (v > 0 && p - _scrollMaxPosition < r)) {
                v -= 3 * v * dt;
                p += v * dt * 30;
            } else if (p > _scrollMaxPosition) {
                v = (p - _scrollMaxPosition) / s * MaxScrollSwipingDelta;
                _scrollState = ScrollState::ReturningSpring;
            } else if (p < _scrollMinPosition) {
                v = (p - _scrollMinPosition) / s * MaxScrollSwipingDelta;
                _scrollState = ScrollState::ReturningSpring;
            } else {
                _scrollState = ScrollState::Sliding;
            }
            break;
        }
        case ScrollState::ReturningSpring: {
            const float end = v > 0 ? _scrollMaxPosition : _scrollMinPosition;
            p = end + v / MaxScrollSwipingDelta * s;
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

void RingViewBehavior::IdleFinger() {
    if (!_fingerIdleCounterEnabled) return;
    if (++_fingerIdleCounter >= IdleFrames) {
        _swipingDelta = 0;
        _deltaDataCount = 0;
    }
}

void RingViewBehavior::NotifyListener() {
    auto* listener = dynamic_cast<Listener*>(_listener.Get());
    if (!listener || _currentItem == _previousItem) return;
    if (SceneObject* item = ObjectAtIndex(_currentItem, true)) listener->ItemSelected(*item, *this);
    _previousItem = _currentItem;
}

// -1 to 1 over the visible half turns, spread over the ring by `nonlinear`.
float RingViewBehavior::Spread(float c) const {
    switch (nonlinear) {
        case NonLinearType::None: return c;
        case NonLinearType::Exponential: return -Sign(c) * (std::pow(std::abs(c - Sign(c)), distanceModifier) + 1);
        case NonLinearType::Split: {
            const Vec2 knee = splitPosition;
            const float away = std::abs(c);
            float mapped = 0;
            if (away < knee.x)
                mapped = knee.x > 0 ? away * knee.y / knee.x : knee.y;
            else
                mapped = knee.x < 1 ? knee.y + (away - knee.x) * (1 - knee.y) / (1 - knee.x) : 1;
            return Sign(c) * mapped;
        }
    }
    return c;
}

void RingViewBehavior::PlaceItem(SceneObject& item, float offset) {
    if (!item.Parent() || !item.ActiveSelf()) {
        item.SetParent(&Owner(), false);
        item.SetActive(true);
    }
    const float c = Spread(_distanceItemVisible > 0 ? offset / _distanceItemVisible : 0);
    const float angle = c * Pi + Pi / 2;
    const float halfWidth = ringWidth / 2, halfHeight = ringHeight / 2;
    PlaceCarouselItem(item, vertical ? Vec3{-std::sin(angle) * halfHeight, -std::cos(angle) * halfWidth, 1}
                                     : Vec3{-std::cos(angle) * halfWidth, -std::sin(angle) * halfHeight, 1});
    // 1 at the back, -1 at the front.
    const float depth = vertical ? -std::cos(angle) : -std::sin(angle);
    const float f = itemScaleFactor;
    const float scale = std::min(f * (1 - minObjectScale * (depth + 1) / 2), f);
    item.SetLocalScale({scale, scale, item.LocalScale().z});
    if (Canvas* canvas = item.Get<Canvas>()) canvas->sortOrder = static_cast<int>(scale * 500) - 1000;
    const float t = minObjectScale > 0 ? (scale - (1 - minObjectScale)) / minObjectScale : 1;
    const float m = minObjectOpacity;
    float opacity = 1;
    if (t <= 0.95f) {
        const float u = t > 0.8f ? 0.9f : t > 0.7f ? t : t * t;
        opacity = m + u * (1 - m);
    }
    if (ScrollViewItem* shown = item.Get<ScrollViewItem>()) shown->SetOpacity(opacity);
}

void RingViewBehavior::PlaceItems() {
    if (!repeating) _currentPosition = std::clamp(_currentPosition, 0.f, _fullScrollingLength + 2 * _springLength);
    if (itemCount <= 0) return;
    const float turn = TurnLength();
    // With fewer items than slots the ring keeps empty slots, and an item passing behind moves by a whole ring.
    const float wrap =
        itemCount < visibleItemCount ? _distanceBetweenItems * static_cast<float>(visibleItemCount) : turn;
    for (int i = 0; i < itemCount; ++i) {
        float x = _distanceBetweenItems * static_cast<float>(i) + _springLength - _currentPosition;
        if (repeating) {
            if (x > turn / 2)
                x -= wrap;
            else if (x < -turn / 2)
                x += wrap;
        }
        SceneObject* item = ObjectAtIndex(i, true);
        if (!item) continue;
        if (itemCount <= visibleItemCount || std::abs(x) <= _distanceItemVisible) {
            PlaceItem(*item, x);
        } else {
            item->SetActive(false);
            item->SetParent(&Owner(), false);
        }
    }
}

void RingViewBehavior::TouchBegan(int id, Vec2 position) {
    if (FingerDown()) {
        Debug::Log("Current touch found, discard touch", &Owner());
        return;
    }
    _currentTouchIndex = id;
    _touchMovedEnoughToStartScrolling = false;
    _fingerIdleCounter = 0;
    _fingerIdleCounterEnabled = true;
    _scrollState = ScrollState::None;
    _swipeStartListPosition = _currentPosition;
    _swipeStartPosition = _swipeLastPosition = Coordinate(position);
}

void RingViewBehavior::TouchMoved(int id, Vec2 position) {
    if (id != _currentTouchIndex) return;
    const float p = Coordinate(position);
    _swipingDelta = _swipeLastPosition - p;
    _swipeLastPosition = p;
    float travel = p - _swipeStartPosition;
    if (!_touchMovedEnoughToStartScrolling) {
        if (std::abs(travel) <= _distanceToStartScrolling) return;
        _touchMovedEnoughToStartScrolling = true;
        _swipeStartPosition = p;
        travel = 0;
    }
    _fingerIdleCounter = 0;
    ++_deltaDataCount;
    _currentPosition = _swipeStartListPosition - travel;
    ApplyEnds();
}

void RingViewBehavior::TouchEnded(int id, Vec2) {
    if (id != _currentTouchIndex) return;
    _currentTouchIndex = NoTouch;
    _fingerIdleCounterEnabled = false;
    if (_deltaDataCount <= 1) _swipingDelta = 0;
    if (std::abs(_swipingDelta) > 0.1f) {
        _scrollState = ScrollState::Sliding;
        _swipingDelta = std::clamp(_swipingDelta, -MaxScrollSwipingDelta, MaxScrollSwipingDelta);
    } else if (snapToClosest) {
        GoToItem(_currentItem, DefaultMoveTime);
    }
    if (!repeating && (_currentPosition < _scrollMinPosition || _currentPosition > _scrollMaxPosition))
        _scrollState = ScrollState::EnteringSpring;
    _touchMovedEnoughToStartScrolling = false;
}

void RingViewBehavior::TouchCanceled(int id) {
    if (id != _currentTouchIndex) return;
    _currentTouchIndex = NoTouch;
    Debug::Log(fmt::format("Touch {} canceled", id), &Owner());
}

}  // namespace kelto
