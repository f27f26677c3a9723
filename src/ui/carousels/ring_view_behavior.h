#pragma once
#include "ui/carousels/carousel_track.h"
#include "ui/carousels/touch_area.h"

namespace kelto {

/// The ring-shaped carousel of the main menu's cards: items stand on an ellipse seen slightly from above, the front
/// one is selected, those towards the back shrink, fade and sort behind. Dragging, flicks, snaps and end springs
/// work as in the linear carousel, over one list position; the spacing comes from the ring's size.
///
/// P = S + i × D puts item i at the front; D and S are worked out at the first frame from the ring's width and its
/// number of slots.
class RingViewBehavior : public TouchArea {
public:
    using DescribedBase = TouchArea;
    static void Describe(Type<RingViewBehavior>& type);

    class Listener {
    public:
        virtual void ItemSelected(SceneObject& item, RingViewBehavior& sender) = 0;

    protected:
        ~Listener() = default;
    };

    enum class NonLinearType { None, Exponential, Split };
    using ScrollState = CarouselState;

    /// The largest flick, in units per 1/40 s.
    static constexpr float MaxScrollSwipingDelta = 40;
    /// Seconds of a move that names no time.
    static constexpr float DefaultMoveTime = 0.2f;

    int CurrentItem() const { return _currentItem; }
    /// Jumps to the item, clamped into the list, stops any slide and reports it at once.
    void SetCurrentItem(int value);
    int ItemCount() const { return itemCount; }
    float SpringLength() const { return _track.springLength; }
    void SetSpringLength(float value);
    float DistanceBetweenItems() const { return _track.distance; }
    void GoToItem(int itemIndex) { GoToItem(itemIndex, DefaultMoveTime); }
    /// An eased move over `time` seconds, turning the fewer steps round the ring (a tie turns forwards).
    void GoToItem(int itemIndex, float time);
    /// Waits `waitTime` seconds, then moves; a touch in between cancels it.
    void GoToItemAfterTime(int itemIndex, float moveTime, float waitTime);
    void CancelAllTouches();

    float Position() const { return _track.position; }
    ScrollState State() const { return _track.state; }

    bool vertical = false;  // a ring turned by a quarter: items travel along y
    bool snapToClosest = true;
    bool repeating = true;
    NonLinearType nonlinear = NonLinearType::None;  // how an item's offset is spread over the ring
    float distanceModifier = 1.3f;                  // exponent of the exponential spread
    Vec2 splitPosition{0.5f, 0.8f};                 // knee of the split spread
    float itemScaleFactor = 1;
    float minObjectScale = 0.5f;    // size lost at the very back
    float minObjectOpacity = 0.5f;  // the faintest items
    float ringWidth = 300;
    float ringHeight = 80;
    int visibleItemCount = 10;  // slots on the ring

protected:
    void OnStart() override;
    void ScrollUpdate() override;
    void TouchBegan(int id, Vec2 position) override;
    void TouchMoved(int id, Vec2 position) override;
    void TouchEnded(int id, Vec2 position) override;
    void TouchCanceled(int id) override;
    /// A notch of the wheel turns the ring by one item: turned away, or to the left, the one before.
    void WheelTurned(Vec2 notches) override;

    virtual void CreateList() = 0;
    /// Called at the end of the first frame's set-up, once the ring's spacing is known.
    virtual void AfterStart() = 0;
    virtual SceneObject* ObjectAtIndex(int index, bool loadIfNotInCache) = 0;
    virtual void ObjectHidden(SceneObject& item) = 0;

    void SetListener(Listener* listener);

    int itemCount = 0;

private:
    float Coordinate(Vec2 position) const { return vertical ? position.y : position.x; }
    void MeasureRing();
    void FindCurrentItem();
    void StepState(float dt);
    void NotifyListener();
    void PlaceItems();
    void PlaceItem(SceneObject& item, float offset);
    float Spread(float c) const;

    Ref<Component> _listener;
    CarouselTrack _track{MaxScrollSwipingDelta, 1};
    int _currentItem = 0;
    int _previousItem = -1;
    float _distanceItemVisible = 0;  // half the ring's circumference in list units
    int _cameraTargetItem = 0;
    float _cameraMoveTime = 0, _cameraWaitTime = 0;
};

}  // namespace kelto
