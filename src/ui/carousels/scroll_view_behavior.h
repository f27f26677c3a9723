#pragma once
#include "ui/carousels/carousel_track.h"
#include "ui/carousels/touch_area.h"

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

    using ScrollState = CarouselState;

    /// The largest flick, in units per 1/60 s.
    static constexpr float MaxScrollSwipingDelta = 60;
    /// Divides the pad's scrolling speed into a flick.
    static constexpr float InputControlMultiplier = 10;

    int CurrentItem() const { return _currentItem; }
    /// Jumps to the item, clamped into the list, and reports it at once.
    void SetCurrentItem(int value);
    int ItemCount() const { return itemCount; }
    float SpringLength() const { return _track.springLength; }
    void SetSpringLength(float value);
    /// After the subclass changed `itemCount` or `distanceBetweenItems`.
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

    float Position() const { return _track.position; }
    ScrollState State() const { return _track.state; }
    /// Units per 1/60 s.
    float SwipingDelta() const { return _track.velocity; }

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
    /// A notch of the wheel steps one item: turned away, or to the left, the one before.
    void WheelTurned(Vec2 notches) override;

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
    int NextItem() const;
    int PreviousItem() const;
    float ReadControls(float dt);
    void FindCurrentItem();
    void StepState(float input, float dt);
    void NotifyListener();
    void PlaceItems();
    float ScaleAt(float offset) const;

    Ref<Component> _listener;
    CarouselTrack _track{MaxScrollSwipingDelta, 30};
    bool _inputUsed = false;
    bool _touchEndedThisFrame = false;
    float _previousInput = 0;
    int _currentItem = 0;
    int _previousItem = -1;  // -1 makes the first frame report

    static constexpr float MoveTime = 0.2f;  // seconds of an eased move
};

}  // namespace kelto
