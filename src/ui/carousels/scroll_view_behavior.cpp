/*
 * Scrolls a straight list by finger, mouse, wheel or pad and shows just the items near its centre.
 * Every way of input ends up changing `_track`, either directly or through GoToItem. Once a frame,
 * after the touches have been handed over, ScrollUpdate reads the controls, finds the nearest
 * item, steps the track, reports a new selection and places the items. CreateList has to set the
 * item count before the track is measured, and later changes need ItemCountChanged again.
 */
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

// An axis that the controls do not define reads as centred, so ReadControls can ask for both
// players' axes by name.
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
    // With no items the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; the max makes it 0.
    const int k = std::clamp(value, 0, std::max(itemCount - 1, 0));
    _currentItem = k;
    _track.position = _track.RestOf(k);
    NotifyListener();
    PlaceItems();
}

void ScrollViewBehavior::SetSpringLength(float value) {
    _track.SetSpringLength(value);
}

// The track works with its own copy of the distance, so a new `distanceBetweenItems` has no effect
// until this runs.
void ScrollViewBehavior::ItemCountChanged() {
    _track.distance = distanceBetweenItems;
    _track.Measure(itemCount);
}

void ScrollViewBehavior::CancelAllTouches() {
    _track.CancelAll();
}

// Hiding is not lasting: the next PlaceItems switches the items in range back on.
void ScrollViewBehavior::Refresh() {
    for (SceneObject* child : Owner().Children()) child->SetActive(false);
}

// Wraps whether or not the list repeats. In a list without repeating, stepping on from the last
// item therefore travels back across the whole list.
int ScrollViewBehavior::NextItem() const {
    return _currentItem >= itemCount - 1 ? 0 : _currentItem + 1;
}

// An empty list gives -1 here, which GoToItem clamps to 0.
int ScrollViewBehavior::PreviousItem() const {
    return _currentItem <= 0 ? itemCount - 1 : _currentItem - 1;
}

void ScrollViewBehavior::OnRightClick() {
    GoToItem(NextItem());
}

void ScrollViewBehavior::OnLeftClick() {
    GoToItem(PreviousItem());
}

void ScrollViewBehavior::WheelTurned(Vec2 notches) {
    if (_track.FingerDown()) return;
    // A sideways turn wins over an upright one, and the size does not count: several notches in
    // one frame still step a single item.
    const float turn = notches.x != 0 ? notches.x : -notches.y;
    if (turn > 0) OnRightClick();
    if (turn < 0) OnLeftClick();
}

// The second argument is ignored.
void ScrollViewBehavior::GoToItem(int itemIndex, bool) {
    const int k = std::clamp(itemIndex, 0, std::max(itemCount - 1, 0));
    const float target = _track.RestOf(k);
    float& p = _track.position;
    float length = target - p;
    if (repeating) {
        const float d = _track.distance;
        // Past the seam by more than half a space, the track's own position is shifted by a whole
        // turn first, so that the length is measured from within the list.
        if (p < _track.minPosition - d / 2)
            p += _track.TurnLength();
        else if (p > _track.maxPosition + d / 2)
            p -= _track.TurnLength();
        length = target - p;
        // The short way, across the seam.
        if (std::abs(length) > _track.fullLength / 2)
            length = -Sign(target - p) * (_track.TurnLength() - std::abs(length));
    }
    // A way across the seam ends a whole turn from the item's own rest, so the target is handed
    // over along with the length. With a turn of 700, a length of 560 becomes -140, which ends at
    // the target minus 700.
    _track.StartMove(length, MoveTime, target);
}

void ScrollViewBehavior::ScrollUpdate() {
    const float dt = Time::Delta();
    // Read before FindCurrentItem, so a step counts from the item that was current up to now.
    // StepState needs the value to tell a held list from one at rest.
    const float input = ReadControls(dt);
    FindCurrentItem();
    StepState(input, dt);
    _track.IdleFinger();
    NotifyListener();
    PlaceItems();
    // Touches arrive before ScrollUpdate within a frame, so the flag has to last until here to
    // keep ReadControls quiet in the frame of the release.
    _touchEndedThisFrame = false;
}

// A tap on a direction steps one item (a negative axis steps forwards), holding it scrolls, letting go lets the
// list slide on; a held shoulder button steps again each time a move has ended.
float ScrollViewBehavior::ReadControls(float dt) {
    const VirtualInput* controls = Controls();
    if (!inputControlEnabled || _track.FingerDown() || _touchEndedThisFrame || !controls) return 0;
    float axis = Axis(*controls, "HorizontalP1");
    // The second player's axis counts only while the first one's is centred.
    if (axis == 0) axis = Axis(*controls, "HorizontalP2");
    bool stepped = false;
    // Only a jump from centre to full deflection within one frame is a tap. A stick that reports
    // -0.5 on its way scrolls at once, and at -1 the previous input is no longer 0.
    if (axis == -1 && _previousInput == 0) {
        GoToItem(NextItem());
        stepped = true;
    } else if (axis == 1 && _previousInput == 0) {
        GoToItem(PreviousItem());
        stepped = true;
    }
    const float a = -axis;
    if (axis == 0) {
        if (_track.state != ScrollState::CameraMoving) {
            if (Held(*controls, "R1R2P1") || Held(*controls, "R1R2P2"))
                GoToItem(PreviousItem());
            else if (Held(*controls, "L1L2P1") || Held(*controls, "L1L2P2"))
                GoToItem(NextItem());
        }
        // First frame after holding: the state changes from None to Sliding, so StepState steps
        // the track with the velocity left by the last held frame.
        if (_inputUsed) {
            _inputUsed = false;
            _track.state = ScrollState::Sliding;
        }
    } else if (stepped) {
        if (_inputUsed) {
            _inputUsed = false;
            _track.state = ScrollState::Sliding;
        }
    } else {
        // At full deflection and 60 frames a second the list moves 600 / 60 = 10 units a frame,
        // while the velocity kept for letting go is 60 / 60 = 1, a tenth of that.
        _track.position += inputControlSpeed * a * dt;
        _track.velocity = dt * (inputControlSpeed / InputControlMultiplier * a);
        _inputUsed = true;
        // None keeps StepState from stepping the track while the position is driven by hand, which
        // is also why the ends are applied here.
        _track.state = ScrollState::None;
        _track.ApplyEnds(repeating);
    }
    // Kept with its sign turned, which does no harm: it is only ever compared with 0.
    _previousInput = a;
    return a;
}

void ScrollViewBehavior::FindCurrentItem() {
    // An empty list keeps its old index.
    if (itemCount > 0) _currentItem = _track.NearestItem(itemCount, repeating);
}

void ScrollViewBehavior::StepState(float input, float dt) {
    // A list at rest always settles on an item.
    if (_track.state == ScrollState::None) {
        // This happens even with `snapToClosest` off, which governs only the end of a slide and a
        // still release. The margin of 0.1 keeps small rounding errors from starting a new move
        // every frame.
        if (std::abs(_track.position - _track.RestOf(_currentItem)) > 0.1f && input == 0 && !_track.FingerDown())
            GoToItem(_currentItem);
        return;
    }
    if (_track.Step(dt, repeating) && snapToClosest) GoToItem(_currentItem);
}

void ScrollViewBehavior::NotifyListener() {
    auto* listener = dynamic_cast<Listener*>(_listener.Get());
    // `_previousItem` changes only when there is a listener, so one that is set late still hears
    // of the current item.
    if (!listener || _currentItem == _previousItem) return;
    if (SceneObject* item = ObjectAtIndex(_currentItem, true)) listener->ItemSelected(*item, *this);
    _previousItem = _currentItem;
}

// Full size up to the minimum distance, then a straight fall to `minObjectScale` at the maximum.
// With the defaults, a neighbour resting 70 away gets 0.5 + (1 - 20 / 50) × 0.5 = 0.8.
float ScrollViewBehavior::ScaleAt(float offset) const {
    const float away = std::abs(offset);
    if (away >= scalingMaxDistance) return minObjectScale;
    const float span = scalingMaxDistance - scalingMinDistance;
    if (away > scalingMinDistance && span > 0)
        return std::min(minObjectScale + (1 - (away - scalingMinDistance) / span) * (1 - minObjectScale), 1.f);
    return 1;
}

void ScrollViewBehavior::PlaceItems() {
    float& p = _track.position;
    // The lower limit is one spring length before the first item's rest.
    if (!repeating) p = std::clamp(p, 0.f, _track.fullLength + 2 * _track.springLength);
    for (int i = 0; i < itemCount; ++i) {
        float x = _track.RestOf(i) - p;
        // An item more than half the list away is shown on the other side instead, which is what
        // closes the seam.
        if (repeating) {
            if (x > _track.fullLength / 2)
                x -= _track.TurnLength();
            else if (x < -_track.fullLength / 2)
                x += _track.TurnLength();
        }
        // By default 100 units are visible and items are 70 apart, so at rest the current item and
        // one on each side show. Only items in range are asked for with loading.
        if (std::abs(x) <= distanceItemVisible) {
            SceneObject* item = ObjectAtIndex(i, true);
            if (!item) continue;
            if (!item->Parent() || !item->ActiveSelf()) {
                item->SetParent(&Owner(), false);
                item->SetActive(true);
            }
            const float scale = std::min(ScaleAt(x) * itemScaleFactor, itemScaleFactor);
            item->SetLocalScale({scale, scale, item->LocalScale().z});
            // Items without a parent were attached just above, so the place is set under this
            // list.
            PlaceCarouselItem(*item, vertical ? Vec3{0, x, 1} : Vec3{x, 0, 1});
        } else if (SceneObject* item = ObjectAtIndex(i, false);
                   item && item->Parent() == &Owner() && item->ActiveSelf()) {
            // Reached once each time an item leaves, since it is inactive afterwards. Items that
            // now belong to another parent are left alone.
            item->SetActive(false);
            ObjectHidden(*item);
        }
    }
}

void ScrollViewBehavior::TouchBegan(int id, Vec2 position) {
    // The first finger keeps the list; further ones are dropped until it lets go.
    if (!_track.FingerDown()) _track.Begin(id, Coordinate(position));
}

void ScrollViewBehavior::TouchMoved(int id, Vec2 position) {
    _track.Move(id, Coordinate(position), repeating);
}

void ScrollViewBehavior::TouchEnded(int id, Vec2) {
    const CarouselTrack::Release release = _track.End(id);
    if (release == CarouselTrack::Release::Ignored) return;
    // A release that is not still leaves the list sliding, and StepState snaps it later.
    if (release == CarouselTrack::Release::Still && snapToClosest) GoToItem(_currentItem);
    _track.SpringIfPastEnd(repeating);
    _touchEndedThisFrame = true;
}

void ScrollViewBehavior::TouchCanceled(int id) {
    _track.Cancel(id);
}

}  // namespace kelto
