/*
 * Turns one position along a list into items on an ellipse. TouchArea passes on finger, mouse and
 * wheel events first and then calls ScrollUpdate, which finds the nearest item, steps the track,
 * tells the listener and places the items, in that order. `_track` holds the position, velocity
 * and state that input and the per-frame step both change; `_currentItem` is worked out from it,
 * and moves by index count their steps from there.
 */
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

// CreateList comes first because MeasureRing measures the track with `itemCount`, and AfterStart
// last so that a subclass can already jump or move to an item, which needs the spacing.
void RingViewBehavior::OnStart() {
    CreateList();
    MeasureRing();
    AfterStart();
}

// One slot's turn of the ring, as a length along the list: dragging a finger by D brings the next item to the front.
void RingViewBehavior::MeasureRing() {
    // The max keeps a count of zero from dividing by zero. Without a spread, 10 slots are 36
    // degrees each, and a width of 300 gives sin(36°) × 150 = 88.2 between items: just how far
    // sideways PlaceItem puts the first neighbour from the front.
    const float slot = 2 * Pi / static_cast<float>(std::max(visibleItemCount, 1));
    float across = std::sin(slot);
    if (nonlinear == NonLinearType::Exponential)
        across = std::sin(std::pow(slot, distanceModifier));
    else if (nonlinear == NonLinearType::Split && splitPosition.x != 0)
        across = std::sin(slot) * splitPosition.y / splitPosition.x;
    _track.distance = across * ringWidth / 2;
    _track.springLength = 0.7f * _track.distance;
    _track.Measure(itemCount);
    // For ten slots 88.2 × 5 = 441. PlaceItem divides offsets by this, so an item 441 away stands
    // at the very back.
    _distanceItemVisible = _track.distance * static_cast<float>(visibleItemCount) / 2;
}

void RingViewBehavior::SetListener(Listener* listener) {
    // Stored as a Component, so a listener that is not also a component becomes null here and
    // hears nothing. NotifyListener casts back to Listener.
    _listener = dynamic_cast<Component*>(listener);
}

void RingViewBehavior::SetCurrentItem(int value) {
    // The inner max matters for an empty list: std::clamp is undefined when its upper bound is
    // below the lower one.
    const int k = std::clamp(value, 0, std::max(itemCount - 1, 0));
    _currentItem = k;
    // Velocity and state are cleared as well, or the next ScrollUpdate could carry on an earlier
    // slide or move and leave the item again.
    _track.velocity = 0;
    _track.state = ScrollState::None;
    _track.position = _track.RestOf(k);
    NotifyListener();
    PlaceItems();
}

void RingViewBehavior::SetSpringLength(float value) {
    _track.SetSpringLength(value);
}

void RingViewBehavior::CancelAllTouches() {
    _track.CancelAll();
}

void RingViewBehavior::GoToItem(int itemIndex, float time) {
    int backwards = 0, forwards = 0;
    if (itemCount > 0 && itemIndex != _currentItem) {
        // Both ways round are counted with wrapping; the bound of `itemCount` ends the loops when
        // the index is not in the list. From item 8 to item 1 of 10 it is 3 forwards and 7
        // backwards, so `steps` is 3; from 1 to 8 it is -3. For the current item it is 0, and the
        // move is a plain snap.
        for (int at = _currentItem; at != itemIndex && backwards < itemCount; ++backwards)
            at = at == 0 ? itemCount - 1 : at - 1;
        for (int at = _currentItem; at != itemIndex && forwards < itemCount; ++forwards)
            at = at + 1 >= itemCount ? 0 : at + 1;
    }
    const int steps = forwards <= backwards ? forwards : -backwards;
    const int k = std::clamp(itemIndex, 0, std::max(itemCount - 1, 0));
    const float d = _track.distance;
    float& p = _track.position;
    float length = 0;
    if (repeating) {
        // `p` refers to the track's own position: a list more than half a space past either end is
        // shifted by a whole turn in place before the length is taken.
        if (p < _track.minPosition - d / 2)
            p += _track.TurnLength();
        else if (p > _track.maxPosition + d / 2)
            p -= _track.TurnLength();
        // From here to the current item's rest, then whole steps.
        length = d * static_cast<float>(steps) + (_track.RestOf(_currentItem) - p);
    } else {
        // Without repeating there is no seam to cross, so the counted steps go unused and the
        // index is clamped instead.
        length = _track.RestOf(k) - p;
    }
    _track.StartMove(length, time);
}

// Only records the request: StepState counts the wait down and then calls GoToItem. A second call
// replaces the first, and the track is not stepped while waiting.
void RingViewBehavior::GoToItemAfterTime(int itemIndex, float moveTime, float waitTime) {
    _cameraTargetItem = itemIndex;
    _cameraMoveTime = moveTime;
    _cameraWaitTime = waitTime;
    _track.state = ScrollState::CameraWaiting;
}

void RingViewBehavior::ScrollUpdate() {
    const float dt = Time::Delta();
    // Must precede StepState, where a snap or a due camera move starts from `_currentItem`.
    FindCurrentItem();
    StepState(dt);
    _track.IdleFinger();
    NotifyListener();
    PlaceItems();
}

void RingViewBehavior::FindCurrentItem() {
    if (itemCount > 0) _currentItem = _track.NearestItem(itemCount, repeating);
}

// A ring left between items stays there: it comes to rest on one only through a snap or an end spring.
void RingViewBehavior::StepState(float dt) {
    if (_track.state == ScrollState::CameraWaiting) {
        _cameraWaitTime -= dt;
        if (_cameraWaitTime <= 0) GoToItem(_cameraTargetItem, _cameraMoveTime);
        return;
    }
    if (_track.Step(dt, repeating) && snapToClosest) GoToItem(_currentItem, DefaultMoveTime);
}

void RingViewBehavior::NotifyListener() {
    auto* listener = dynamic_cast<Listener*>(_listener.Get());
    // Without a listener `_previousItem` stays as it is, so one set later hears of the current
    // item at the next call.
    if (!listener || _currentItem == _previousItem) return;
    if (SceneObject* item = ObjectAtIndex(_currentItem, true)) listener->ItemSelected(*item, *this);
    _previousItem = _currentItem;
}

// -1 to 1 over the visible half turns, spread over the ring by `nonlinear`.
float RingViewBehavior::Spread(float c) const {
    switch (nonlinear) {
        case NonLinearType::None: return c;
        // The result leaves the -1 to 1 range but serves only as an angle, where 2 is a whole
        // turn. With an exponent of 1.3, 0.5 gives -(0.406 + 1) = -1.406, the same place as 0.594;
        // 1 gives -1, the back.
        case NonLinearType::Exponential: return -Sign(c) * (std::pow(std::abs(c - Sign(c)), distanceModifier) + 1);
        case NonLinearType::Split: {
            // Two straight pieces meet at the knee. With (0.5, 0.8), 0.25 maps to 0.4 and 0.75 to
            // 0.9, so items spread out near the front and crowd at the back. A knee at x = 1
            // leaves no second piece, and its division by zero is avoided.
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
    // Catches items that have no parent yet and those that PlaceItems switched off while out of
    // range.
    if (!item.Parent() || !item.ActiveSelf()) {
        item.SetParent(&Owner(), false);
        item.SetActive(true);
    }
    const float c = Spread(_distanceItemVisible > 0 ? offset / _distanceItemVisible : 0);
    // The quarter turn puts 0 at the front: there the sine is 1 and a horizontal ring places the
    // item at the middle of its lower edge. 0.5 is the right end, and 1 and -1 meet at the top. A
    // vertical ring swaps the axes, so `ringWidth` runs along y.
    const float angle = c * Pi + Pi / 2;
    const float halfWidth = ringWidth / 2, halfHeight = ringHeight / 2;
    PlaceCarouselItem(item, vertical ? Vec3{-std::sin(angle) * halfHeight, -std::cos(angle) * halfWidth, 1}
                                     : Vec3{-std::cos(angle) * halfWidth, -std::sin(angle) * halfHeight, 1});
    // 1 at the back, -1 at the front.
    const float depth = vertical ? -std::cos(angle) : -std::sin(angle);
    const float f = itemScaleFactor;
    // On a horizontal ring with the default sizes the front gives 1, the two ends 0.75 and the
    // back 0.5.
    const float scale = std::min(f * (1 - minObjectScale * (depth + 1) / 2), f);
    item.SetLocalScale({scale, scale, item.LocalScale().z});
    // A larger scale gets a higher order: 1 gives -500 and 0.5 gives -750.
    if (Canvas* canvas = item.Get<Canvas>()) canvas->sortOrder = static_cast<int>(scale * 500) - 1000;
    // Brings the scale back to 1 at full size and 0 at the smallest, for an `itemScaleFactor` of
    // 1. A `minObjectScale` of 0 would divide by zero, and then nothing fades.
    const float t = minObjectScale > 0 ? (scale - (1 - minObjectScale)) / minObjectScale : 1;
    const float m = minObjectOpacity;
    float opacity = 1;
    // The fade goes in stages, not as one curve. With a minimum of 0.5, t = 0.9 gives 0.95, 0.75
    // gives 0.875, 0.5 gives 0.625 and 0 gives 0.5.
    if (t <= 0.95f) {
        const float u = t > 0.8f ? 0.9f : t > 0.7f ? t : t * t;
        opacity = m + u * (1 - m);
    }
    if (ScrollViewItem* shown = item.Get<ScrollViewItem>()) shown->SetOpacity(opacity);
}

void RingViewBehavior::PlaceItems() {
    float& p = _track.position;
    // Position 0 is one spring length before the first item's rest, the furthest the list can be
    // pulled that way.
    if (!repeating) p = std::clamp(p, 0.f, _track.fullLength + 2 * _track.springLength);
    if (itemCount <= 0) return;
    const float turn = _track.TurnLength();
    // With fewer items than slots the ring keeps empty slots, and an item passing behind moves by a whole ring.
    const float wrap =
        itemCount < visibleItemCount ? _track.distance * static_cast<float>(visibleItemCount) : turn;
    for (int i = 0; i < itemCount; ++i) {
        float x = _track.RestOf(i) - p;
        if (repeating) {
            if (x > turn / 2)
                x -= wrap;
            else if (x < -turn / 2)
                x += wrap;
        }
        SceneObject* item = ObjectAtIndex(i, true);
        if (!item) continue;
        // When the items fit the slots, none is ever hidden; otherwise those beyond half the ring
        // are.
        if (itemCount <= visibleItemCount || std::abs(x) <= _distanceItemVisible) {
            PlaceItem(*item, x);
        } else {
            item->SetActive(false);
            item->SetParent(&Owner(), false);
        }
    }
}

void RingViewBehavior::TouchBegan(int id, Vec2 position) {
    if (_track.FingerDown()) {
        Debug::Log("Current touch found, discard touch", &Owner());
        return;
    }
    _track.Begin(id, Coordinate(position));
}

void RingViewBehavior::TouchMoved(int id, Vec2 position) {
    _track.Move(id, Coordinate(position), repeating);
}

void RingViewBehavior::TouchEnded(int id, Vec2) {
    // The track decides whether this finger was driving the ring. A still release snaps at once;
    // after any other, snapping is left to StepState.
    const CarouselTrack::Release release = _track.End(id);
    if (release == CarouselTrack::Release::Ignored) return;
    if (release == CarouselTrack::Release::Still && snapToClosest) GoToItem(_currentItem, DefaultMoveTime);
    _track.SpringIfPastEnd(repeating);
}

void RingViewBehavior::TouchCanceled(int id) {
    if (!_track.FingerDown()) return;
    _track.Cancel(id);
    // The second check limits the message to a cancel that really let go of the driving finger.
    if (!_track.FingerDown()) Debug::Log(fmt::format("Touch {} canceled", id), &Owner());
}

void RingViewBehavior::WheelTurned(Vec2 notches) {
    if (_track.FingerDown() || itemCount <= 0) return;
    const float turn = notches.x != 0 ? notches.x : -notches.y;
    if (turn == 0) return;
    int next = _currentItem + (turn > 0 ? 1 : -1);
    // The remainder of a negative number is negative in C++, hence the second one: before item 0
    // of 10, -1 becomes 9. The early return on an empty list keeps this from dividing by zero.
    if (repeating) next = (next % itemCount + itemCount) % itemCount;
    GoToItem(std::clamp(next, 0, itemCount - 1));
}

}  // namespace kelto
