/*
 * Drives a snapping, zooming and optionally looping list by moving the content object. Each frame
 * finds the nearest child, steps a running snap, rescales the children and, when looping, checks
 * whether the content has strayed by more than one item. Straying leads to RearrangeChildren,
 * which raises the event and shifts the content back by an item's width. During a drag that shift
 * is only stored in contentPosAfterLoop, and the next OnDrag carries it out. Movement of the
 * content goes through PutContent.
 */
#include "ui/lists/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_ENUM(Orientation, Vertical, Horizontal);
KELTO_COMPONENT(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("looping", &ScrollView::looping)
        .Field("removeContent", &ScrollView::removeContent)
        .Field("orientation", &ScrollView::orientation)
        .Field("defaultScale", &ScrollView::defaultScale)
        .Field("zoomAmount", &ScrollView::zoomAmount)
        .Field("snapSpeed", &ScrollView::snapSpeed)
        .Field("snapTresholdSpeed", &ScrollView::snapTresholdSpeed)
        .Field("zoomTresholdDistanceFromCenter", &ScrollView::zoomTresholdDistanceFromCenter)
        .Field("children", &ScrollView::children);
}

SceneObject* ScrollView::ContentObject() const {
    const RectTransform* rect = content.Get();
    return rect ? &rect->Owner() : nullptr;
}

Vec3 ScrollView::ContentPosition() const {
    const SceneObject* moved = ContentObject();
    return moved ? moved->LocalPosition() : Vec3{};
}

// The layout places the content by its anchored position, so both move together.
void ScrollView::PutContent(Vec3 position) {
    RectTransform* rect = content.Get();
    if (!rect) return;
    rect->anchoredPosition += (position - rect->Owner().LocalPosition()).XY();
    rect->Owner().SetLocalPosition(position);
}

void ScrollView::OnCreate() {
    if (RectTransform* rect = content.Get()) {
        rect->pivot.x = 0.5f;
        // The rest position against which CheckContentPosition measures how far a looping list has
        // strayed.
        initialPos = rect->Owner().LocalPosition().x;
    }
}

float ScrollView::GetPanelPosition() const {
    return -VectorToFloat(ContentPosition());
}

Vec3 ScrollView::VectorToPanelPos(Vec3 v) const {
    const Vec3 at = ContentPosition();
    // Only the scrolled axis is negated; the other coordinates keep the content's present values.
    return orientation == Orientation::Horizontal ? Vec3{-v.x, at.y, at.z} : Vec3{at.x, -v.y, at.z};
}

float ScrollView::PreferredWidth(const SceneObject& item) {
    // A negative preferred width counts as not set, and the rectangle's own width is used instead.
    if (const LayoutElement* element = item.Get<LayoutElement>(); element && element->preferredWidth >= 0)
        return element->preferredWidth;
    const RectTransform* rect = item.Get<RectTransform>();
    return rect ? rect->Size().x : 0;
}

void ScrollView::AddNewContentAtIndex(RectTransform& item, int index) {
    SceneObject* into = ContentObject();
    if (!into) return;
    item.Owner().SetParent(into, false);
    item.Owner().SetLocalScale({1, 1, 1});
    item.Owner().SetSiblingIndex(index);
}

void ScrollView::AddNewContentAtTop(RectTransform& item) {
    AddNewContentAtIndex(item, 0);
}

void ScrollView::AddNewContentAtLast(RectTransform& item) {
    // An item 120 wide after a removed one of 100 leaves 20, which RearrangeChildren adds to its
    // shift when it works towards the front.
    deltaMovement = Vec3{PreferredWidth(item.Owner()), 0, 0} - lastContentSize;
    AddNewContentAtIndex(item, ContentChildCount());
}

int ScrollView::ContentChildCount() const {
    const SceneObject* holder = ContentObject();
    return holder ? holder->ChildCount() : 0;
}

void ScrollView::ClearContent() {
    StopMovement();
    if (const SceneObject* holder = ContentObject())
        for (SceneObject* item : holder->Children()) SceneObject::Destroy(*item);
}

// With 10 children there are 6 items: children 0 and 1 stand for items 4 and 5, children 2 to 7
// for items 0 to 5, and children 8 and 9 for items 0 and 1.
int ScrollView::GetLoopingIndex(int i) const {
    const int length = static_cast<int>(children.size());
    if (i == 0) return length - 6;
    if (i == 1) return length - 5;
    if (i == length - 2) return 0;
    if (i == length - 1) return 1;
    return i - 2;
}

int ScrollView::GetCurrentlySelectedItem() const {
    return looping ? GetLoopingIndex(currentItem) : currentItem;
}

void ScrollView::GoToItemAtIndex(int index) {
    const int length = static_cast<int>(children.size());
    // Skips the two copies at the front. With 10 children index 3 becomes child 5, while index 6
    // becomes 8, the first copy at the back, and so falls to child 0.
    int k = looping ? index + 2 : index;
    if (k >= (looping ? length - 2 : length) || k < 0) k = 0;
    if (k >= length || !children[k]) return;
    PutContent(VectorToPanelPos(children[k]->Owner().LocalPosition()));
}

void ScrollView::Clear() {
    StopMovement();
    if (const SceneObject* holder = ContentObject()) {
        // Walks a copy, since taking an item from its parent changes the parent's own list.
        const std::vector<SceneObject*> items = holder->Children();
        for (SceneObject* item : items) item->SetParent(nullptr, false);
    }
    const int length = static_cast<int>(children.size());
    // Items of a list that does not loop are only detached, neither destroyed nor hidden.
    if (!looping || length == 0) return;
    for (int i = 0; i < length; ++i) {
        SceneObject* item = children[i] ? &children[i]->Owner() : nullptr;
        if (!item) continue;
        if (i < 2 || i >= length - 2)
            SceneObject::Destroy(*item);
        else
            item->SetActive(false);
    }
}

Routine ScrollView::FinishInitialization(int position) {
    co_await NextFrame();
    GoToItemAtIndex(position);
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    dragging = true;
    snappingToItem = false;
    // A zero vector means that no rearrangement is waiting.
    contentPosAfterLoop = {};
}

// A rearrangement asked for during the drag ends the drag, moves the items and puts the drag back on from where
// the finger is now.
void ScrollView::OnDrag(const PointerEvent& event) {
    ScrollRect::OnDrag(event);
    if (contentPosAfterLoop == Vec3{}) return;
    const Vec3 after = contentPosAfterLoop;
    // Ends the drag first: while dragging is set, RearrangeChildren would only store the position
    // again and return.
    OnEndDrag(event);
    // With a rest position of 0 and items 100 wide, content at 105 stores 5, and the positive sign
    // gives -1, last to front. PutContent then sets the stored position over the shift made by the
    // call.
    RearrangeChildren(static_cast<int>(-Sign(after.x)));
    PutContent(after);
    PointerEvent again = event;
    // The new drag counts its travel from here; the old press point would bring back the distance
    // already scrolled.
    again.pressPosition = event.position;
    OnBeginDrag(again);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    dragging = false;
}

void ScrollView::OnFrame() {
    if (ContentChildCount() < 1) return;
    const float panel = GetPanelPosition();
    // The current item stays fixed while a snap runs, so the target cannot change halfway.
    if (!snappingToItem) FindNearest(panel);
    if (!dragging && snappingToItem) StepSnap(panel);
    // Read again, because the snap step may have moved the content.
    Zoom(GetPanelPosition());
    if (looping) CheckContentPosition();
}

void ScrollView::FindNearest(float panel) {
    const std::vector<SceneObject*>& items = ContentObject()->Children();
    float nearest = 0;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const float away = std::abs(Along(*items[i]) - panel);
        // Child 0 always seeds the search, and on a tie the earlier child wins.
        if (i == 0 || away < nearest) {
            nearest = away;
            currentItem = i;
        }
    }
    const float speed = std::abs(VectorToFloat(Vec3(Velocity())));
    if (dragging || speed >= snapTresholdSpeed) return;
    // Stops leftover speed from carrying the content on while the snap moves it.
    StopMovement();
    const float d = Along(*items[currentItem]) - panel;
    if (d != 0) {
        snappingToItem = true;
        snapDir = d < 0 ? -1 : 1;
    }
}

void ScrollView::StepSnap(float panel) {
    const std::vector<SceneObject*>& items = ContentObject()->Children();
    // The children may have become fewer since the snap chose its target.
    if (currentItem >= static_cast<int>(items.size())) {
        snappingToItem = false;
        return;
    }
    const Vec3 target = items[currentItem]->LocalPosition();
    const float t = VectorToFloat(target);
    const float d = t - panel;
    // Content and panel run opposite ways: a target ahead of the panel needs the content moved
    // back.
    if (d > 0)
        MoveContentBy(FloatToVector(-snapSpeed));
    else if (d < 0)
        MoveContentBy(FloatToVector(snapSpeed));
    const float now = GetPanelPosition();
    if (d == 0) {
        // The last step may go too far, so the content is then put exactly on target: from panel
        // 99 to target 100 at speed 2 it reaches 101 and is set back to 100.
        snappingToItem = false;
    } else if ((snapDir > 0 && now >= t) || (snapDir < 0 && now <= t)) {
        snappingToItem = false;
        PutContent(VectorToPanelPos(target));
    }
}

void ScrollView::Zoom(float panel) {
    const float threshold = zoomTresholdDistanceFromCenter;
    for (SceneObject* item : ContentObject()->Children()) {
        // With the defaults, an item 15 away gets 0.5 + 15 * 0.7 / 30 = 0.85. The floor of 1 also
        // keeps a threshold of 0 from reaching the division.
        const float away = std::max(std::abs(Along(*item) - panel), 1.f);
        const float s = away < threshold ? defaultScale + (threshold - away) * zoomAmount / threshold : defaultScale;
        item->SetLocalScale({s, s, 1});
    }
}

float ScrollView::Spacing() const {
    const SceneObject* holder = ContentObject();
    const HorizontalLayoutGroup* row = holder ? holder->GetInChildren<HorizontalLayoutGroup>(true) : nullptr;
    return row ? row->spacing : 0;
}

void ScrollView::CheckContentPosition() {
    const SceneObject* holder = ContentObject();
    if (!holder || holder->ChildCount() == 0) return;
    // The first child's width plus the gap serves as the limit on both sides: with 100 and 10, the
    // content may stray 110 from its rest position.
    const float w = PreferredWidth(*holder->Child(0)) + Spacing();
    const float x = ContentPosition().x;
    if (x > initialPos + w)
        RearrangeChildren(-1);
    else if (x < initialPos - w)
        RearrangeChildren(1);
}

// Horizontal only: the rearrangement uses x and widths whatever the orientation.
void ScrollView::RearrangeChildren(int dir) {
    const SceneObject* holder = ContentObject();
    if (dir == 0 || !holder || holder->ChildCount() == 0) return;
    const bool atFront = dir < 0;
    // Picked before the event is raised, so it still names the item that scrolled out after a
    // listener has added or moved children.
    SceneObject& end = *holder->Child(atFront ? holder->ChildCount() - 1 : 0);
    const float a = atFront ? -(PreferredWidth(end) + Spacing()) : PreferredWidth(end) + Spacing();
    if (dragging) {
        contentPosAfterLoop = ContentPosition() + Vec3{a, 0, 0};
        return;
    }
    if (!OnRearreange.Empty()) {
        OnRearreange.Raise(dir);
        if (removeContent) {
            // Kept for AddNewContentAtLast, which compares the next item's width with it.
            if (atFront) lastContentSize = {PreferredWidth(end), 0, 0};
            SceneObject::Destroy(end);
        }
    }
    MoveContentBy(Vec3{a, 0, 0} + (atFront ? deltaMovement : Vec3{}));
}

}  // namespace kelto
