#pragma once
#include "match/input/touch_area.h"

namespace kelto {

class Text;

/// The carousel of the pickers: a row (or column) of items that one finger drags, flicks, or a pad steps. The centred
/// item is the selected one, its neighbours shrink with distance; the list snaps to items, slides on after a flick,
/// springs back at its ends, and can repeat endlessly. A subclass supplies the items and hears the selection.
///
/// Lengths are canvas units along the list, times game seconds. The list position P puts item i at the centre when
/// P = S + i × D, S being the spring length and D the distance between items.
class ScrollViewBehavior : public TouchArea {
public:
    using DescribedBase = TouchArea;
    static void Describe(Type<ScrollViewBehavior>& type);

    /// Told of the selected item as soon as the centre crosses half-way to it, also while dragging.
    class Listener {
    public:
        virtual void ItemSelected(SceneObject& item, ScrollViewBehavior& sender) = 0;

    protected:
        ~Listener() = default;
    };

    enum class ScrollState { None, Sliding, CameraMoving, EnteringSpring, ReturningSpring };

    /// The largest flick, in units per 1/60 s.
    static constexpr float MaxScrollSwipingDelta = 60;
    /// Divides the pad's scrolling speed into a flick.
    static constexpr float InputControlMultiplier = 10;

    int CurrentItem() const { return _currentItem; }
    /// Jumps to the item, clamped into the list, and reports it at once.
    void SetCurrentItem(int value);
    int ItemCount() const { return itemCount; }
    float SpringLength() const { return _springLength; }
    void SetSpringLength(float value);
    /// After the subclass changed `itemCount`.
    void ItemCountChanged();
    /// An eased move of 0.2 s to the item, the short way round in a repeating list.
    void GoToItem(int itemIndex, bool useSound = false);
    /// Forgets the finger driving the list: its later moves and release are ignored.
    void CancelAllTouches();
    /// Deactivates every direct child, before a subclass rebuilds its list.
    void Refresh();
    /// The next item, after the last the first; for on-screen arrows.
    void OnRightClick();
    void OnLeftClick();

    float Position() const { return _currentPosition; }
    ScrollState State() const { return _scrollState; }
    /// Units per 1/60 s.
    float SwipingDelta() const { return _swipingDelta; }

    bool vertical = false;        // items along y, following the finger's y
    bool snapToClosest = true;    // a slow slide or a release without a flick moves to the nearest item
    bool repeating = true;        // after the last item comes the first
    float itemScaleFactor = 1;    // the centred item's size
    float minObjectScale = 0.5f;  // items at or past `scalingMaxDistance`
    float distanceItemVisible = 100;
    float scalingMaxDistance = 100;
    float scalingMinDistance = 50;     // items nearer the centre keep their full size
    float distanceBetweenItems = 70;   // D
    bool inputControlEnabled = false;  // pad and remote axes and shoulder buttons drive the list
    float inputControlSpeed = 600;     // units a second at full deflection
    Ref<Text> currentItemName;         // for the subclass to name the selected item

protected:
    void OnStart() override;
    void ScrollUpdate() override;
    void TouchBegan(int id, Vec2 position) override;
    void TouchMoved(int id, Vec2 position) override;
    void TouchEnded(int id, Vec2 position) override;
    void TouchCanceled(int id) override;

    /// Called once at the first frame: builds or finds the items, sets `itemCount` and the listener.
    virtual void CreateList() = 0;
    /// Item `index`; with `loadIfNotInCache` it must make it if needed, without it may give none for one never made.
    virtual SceneObject* ObjectAtIndex(int index, bool loadIfNotInCache) = 0;
    /// The item left the visible range and was deactivated.
    virtual void ObjectHidden(SceneObject& item) = 0;

    void SetListener(Listener* listener);

    int itemCount = 0;

private:
    float Coordinate(Vec2 position) const { return vertical ? position.y : position.x; }
    float TurnLength() const { return _fullScrollingLength + distanceBetweenItems; }
    int NextItem() const;
    int PreviousItem() const;
    void ApplyEnds();
    float ReadControls(float dt);
    void FindCurrentItem();
    void StepState(float input, float dt);
    void IdleFinger();
    void NotifyListener();
    void PlaceItems();
    float ScaleAt(float offset) const;
    bool FingerDown() const { return _currentTouchIndex >= MouseId; }

    Ref<Component> _listener;
    bool _inputUsed = false;
    bool _touchEndedThisFrame = false;
    float _previousInput = 0;
    int _currentItem = 0;
    int _previousItem = -1;  // -1 makes the first frame report
    int _currentTouchIndex = NoTouch;
    float _springLength = 30;
    float _scrollMinPosition = 0, _scrollMaxPosition = 0, _fullScrollingLength = 0;
    float _distanceToStartScrolling = 3;
    bool _touchMovedEnoughToStartScrolling = false;
    float _currentPosition = 30;
    float _swipingDelta = 0;  // units per 1/60 s
    int _deltaDataCount = 0;
    ScrollState _scrollState = ScrollState::None;
    float _swipeStartPosition = 0, _swipeStartListPosition = 0, _swipeLastPosition = 0;
    float _snapSpeed = 1;
    float _cameraMoveTimePosition = 0, _cameraMoveTime = 0;
    float _cameraStartingPosition = 0, _cameraMovementLength = 0, _cameraMovementPosition = 0;
    bool _fingerIdleCounterEnabled = false;
    int _fingerIdleCounter = 0;  // frames since the last drag move

    static constexpr int NoTouch = -2;
    static constexpr int IdleFrames = 6;             // a finger still this long before lifting gives no flick
    static constexpr float MoveTime = 0.2f;          // seconds of an eased move
    static constexpr float PullForFullSpring = 200;  // units pulled past an end that show the whole spring
};

}  // namespace kelto
