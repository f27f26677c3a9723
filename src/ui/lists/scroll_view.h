#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/event.h"
#include "engine/ui/scroll_rect.h"
#include "ui/lists/orientation.h"

namespace kelto {

/// A scroll rectangle whose content is a row of items: it snaps the nearest item to the centre once the list has
/// slowed down, zooms the items near the centre, and can loop by moving items from one end to the other.
///
/// The panel position is minus the content's local position along the axis; child i is centred when its own
/// position along the axis equals the panel position.
class ScrollView : public ScrollRect {
public:
    using DescribedBase = ScrollRect;
    static void Describe(Type<ScrollView>& type);

    /// Items must move from one end to the other: -1 the last to the front, +1 the first to the back.
    Event<int> OnRearreange;

    float VectorToFloat(Vec3 v) const { return orientation == Orientation::Horizontal ? v.x : v.y; }
    Vec3 FloatToVector(float f) const { return orientation == Orientation::Horizontal ? Vec3{f, 0, 0} : Vec3{0, f, 0}; }
    float GetPanelPosition() const;
    /// The content position that centres the point.
    Vec3 VectorToPanelPos(Vec3 v) const;

    void AddNewContentAtIndex(RectTransform& item, int index);
    void AddNewContentAtTop(RectTransform& item);
    void AddNewContentAtLast(RectTransform& item);
    int ContentChildCount() const;
    void ClearContent();
    /// The item number of child i of a looping list, whose children hold copies of the last two items before the
    /// first and of the first two after the last.
    int GetLoopingIndex(int i) const;
    int GetCurrentlySelectedItem() const;
    /// Centres the item at once; an index outside the list centres the first child.
    void GoToItemAtIndex(int index);
    /// Lets go of every item; a looping list destroys its four end copies.
    void Clear();
    Routine FinishInitialization(int position);
    void RearrangeChildren(int dir);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int CurrentItem() const { return currentItem; }
    bool Snapping() const { return snappingToItem; }

    bool looping = true;
    bool removeContent = true;  // the item that scrolled out at one end is destroyed
    Orientation orientation = Orientation::Horizontal;
    float defaultScale = 0.5f;    // items away from the centre
    float zoomAmount = 0.7f;      // extra scale at the centre
    float snapSpeed = 2;          // content units a frame
    float snapTresholdSpeed = 2;  // the list's speed below which it snaps, units a second
    float zoomTresholdDistanceFromCenter = 30;
    std::vector<Ref<RectTransform>> children;  // the items in order, for index look-ups

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    SceneObject* ContentObject() const;
    float Along(const SceneObject& child) const { return VectorToFloat(child.LocalPosition()); }
    void PutContent(Vec3 position);
    void MoveContentBy(Vec3 shift) { PutContent(ContentPosition() + shift); }
    Vec3 ContentPosition() const;
    void FindNearest(float panel);
    void StepSnap(float panel);
    void Zoom(float panel);
    void CheckContentPosition();
    float Spacing() const;
    static float PreferredWidth(const SceneObject& item);

    int currentItem = 0;
    bool dragging = false;
    bool snappingToItem = false;
    int snapDir = 0;
    Vec3 contentPosAfterLoop;  // a rearrangement asked for during a drag, applied at its next move
    float initialPos = 0;
    Vec3 lastContentSize;  // (width, 0, 0) of the last item removed at the end
    Vec3 deltaMovement;    // the newest item's width less that of the removed one
};

}  // namespace kelto
