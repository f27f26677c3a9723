/*
 * Places the children of a UI object in a row, a column or a grid. Each Arrange collects the
 * children that take part, shrinks the rectangle by the padding, works out the size of the whole
 * block, finds its corner from the alignment and hands each child its rectangle through
 * RectTransform::Place. Rows and columns share one Arrange that works on a main and a cross axis.
 * Y grows upward, so rows and column slots are counted down from the block's top.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_ENUM(ChildAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight);
KELTO_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount);
KELTO_STRUCT(Padding);
KELTO_ABSTRACT(LayoutGroup);
KELTO_ABSTRACT(LinearLayoutGroup);
KELTO_COMPONENT(HorizontalLayoutGroup);
KELTO_COMPONENT(VerticalLayoutGroup);
KELTO_COMPONENT(GridLayoutGroup);

void Padding::Describe(Type<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Field("spacing", &LinearLayoutGroup::spacing)
        .Field("controlChildWidth", &LinearLayoutGroup::controlChildWidth)
        .Field("controlChildHeight", &LinearLayoutGroup::controlChildHeight)
        .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    for (SceneObject* child : Owner().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        auto* rect = child->Get<RectTransform>();
        const auto* element = child->Get<LayoutElement>();
        // An element's ignoreLayout counts only while the element is enabled; a child without a
        // RectTransform is left out as well.
        if (rect && !(element && element->Enabled() && element->ignoreLayout)) children.push_back(rect);
    }
    return children;
}

Rect LayoutGroup::Inner(const Rect& rect) const {
    return {{rect.min.x + padding.left, rect.min.y + padding.bottom},
            {rect.max.x - padding.right, rect.max.y - padding.top}};
}

// Relies on the order of ChildAlignment, three across by three down: MiddleRight is 5, so across
// is 1 and down is 0.5. A size larger than the room makes the difference negative, and the block
// then sticks out on the side away from its alignment, or on both when centred.
Vec2 LayoutGroup::AlignedCorner(const Rect& inner, Vec2 size) const {
    const int index = static_cast<int>(childAlignment);
    const float across = static_cast<float>(index % 3) / 2;  // 0 left, 1 right
    const float down = static_cast<float>(index / 3) / 2;    // 0 top, 1 bottom
    return {inner.min.x + (inner.Width() - size.x) * across, inner.max.y - size.y - (inner.Height() - size.y) * down};
}

namespace {

/// What a child asks along one axis.
struct Ask {
    float min = 0, preferred = 0, flexible = 0;
};

// Turns the negative "not asked" into 0, so that sums and maximums need no special case.
float Given(float value) {
    return value >= 0 ? value : 0;
}

/// A child's own size, as its anchors and size delta make it, before any group touches it.
float OwnSize(const RectTransform& rect, int axis) {
    // With equal anchors the span is zero and the size delta is the whole size. Otherwise the size
    // comes from the last layout. Place makes the anchors equal, so a child once placed takes the
    // first branch.
    const bool pinned = axis == 0 ? rect.anchorMin.x == rect.anchorMax.x : rect.anchorMin.y == rect.anchorMax.y;
    if (pinned) return axis == 0 ? rect.sizeDelta.x : rect.sizeDelta.y;
    return axis == 0 ? rect.Size().x : rect.Size().y;
}

// A child whose size is not controlled asks for the size it has. A controlled one asks what its
// enabled LayoutElement says, or 0 without one. The flexible share is read in both cases, since it
// widens the slot even where the child keeps its size.
Ask AskOf(const RectTransform& rect, int axis, bool controlled, bool forceExpand) {
    Ask ask;
    const auto* element = rect.Get<LayoutElement>();
    if (!controlled) {
        ask.min = ask.preferred = OwnSize(rect, axis);
    } else if (element && element->Enabled()) {
        ask.min = Given(axis == 0 ? element->minWidth : element->minHeight);
        // The preferred size never falls below the minimum, so the main axis can work with the
        // preferred size alone.
        ask.preferred = std::max(ask.min, Given(axis == 0 ? element->preferredWidth : element->preferredHeight));
    }
    if (element && element->Enabled())
        ask.flexible = Given(axis == 0 ? element->flexibleWidth : element->flexibleHeight);
    // Forced expansion gives a share of at least 1; a larger share from the element stands.
    if (forceExpand) ask.flexible = std::max(ask.flexible, 1.f);
    return ask;
}

float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void LinearLayoutGroup::Arrange(const Rect& rect) {
    const std::vector<RectTransform*> children = Children();
    if (children.empty()) return;
    const int main = _vertical ? 1 : 0;
    const int cross = 1 - main;
    const bool controlMain = _vertical ? controlChildHeight : controlChildWidth;
    const bool controlCross = _vertical ? controlChildWidth : controlChildHeight;
    const bool expandMain = _vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = _vertical ? childForceExpandWidth : childForceExpandHeight;
    const Rect inner = Inner(rect);
    Vec2 room = inner.Size();

    std::vector<Ask> asks;
    // One gap fewer than children; the early return above keeps the unsigned size() - 1 from
    // wrapping round.
    float total = spacing * static_cast<float>(children.size() - 1);
    float flexible = 0;
    for (RectTransform* child : children) {
        asks.push_back(AskOf(*child, main, controlMain, expandMain));
        total += asks.back().preferred;
        flexible += asks.back().flexible;
    }
    // Room left over goes to the flexible children; without any, the block as a whole is aligned.
    const float extra = Along(room, main) - total;
    // In a room of 300, children preferring 50 and 100 with spacing 10 total 160, so 140 is left
    // over. With shares of 1 each the slots become 120 and 170, starting at 0 and 130. If the
    // total exceeds the room, nothing shrinks and the block overflows.
    const bool spread = extra > 0 && flexible > 0;
    Vec2 block = room;
    Along(block, main) = spread ? Along(room, main) : total;
    const Vec2 corner = AlignedCorner(inner, {main == 0 ? block.x : room.x, main == 1 ? block.y : room.y});

    float at = 0;  // along the main axis from the block's start: left, or the top
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const float slot = asks[i].preferred + (spread ? extra * asks[i].flexible / flexible : 0);
        const float mainSize = controlMain ? slot : asks[i].preferred;
        const Ask crossAsk = AskOf(child, cross, controlCross, expandCross);
        const float crossRoom = Along(room, cross);
        // A controlled child fills the cross room when expanding, and otherwise takes its
        // preferred size up to that room; its minimum wins over both.
        const float crossSize =
            !controlCross ? crossAsk.preferred
                          : std::max(crossAsk.min, expandCross ? crossRoom : std::min(crossAsk.preferred, crossRoom));
        Vec2 size;
        Along(size, main) = mainSize;
        Along(size, cross) = crossSize;
        // Across the row, each child is aligned by itself in the room.
        const Vec2 own = AlignedCorner(inner, size);
        Vec2 min;
        if (main == 0) {
            // A child that keeps its own size is centred in its wider slot; for a controlled one
            // the added term is 0.
            min = {corner.x + at + (slot - mainSize) / 2, own.y};
        } else {
            // The distance runs down from the block's top, and a rectangle starts at its bottom,
            // so the slot is subtracted too.
            min = {own.x, corner.y + block.y - at - slot + (slot - mainSize) / 2};
        }
        // The unpadded rectangle is passed because Place anchors the child to the parent's full
        // rectangle.
        child.Place(rect, {min, min + size});
        at += slot + spacing;
    }
}

void GridLayoutGroup::Arrange(const Rect& rect) {
    const std::vector<RectTransform*> children = Children();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const Rect inner = Inner(rect);
    // At least 1, as it is a divisor below.
    const int fixed = std::max(constraintCount, 1);
    int columns = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
    } else if (constraint == GridConstraint::FixedRowCount) {
        // Rounded up, so that the rows hold every child: 7 children in 3 rows need 3 columns.
        columns = (count + fixed - 1) / fixed;
    } else {
        const float step = cellSize.x + spacing.x;
        // n cells have n - 1 gaps, so one gap is added to the width before dividing: 320 wide with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. A step of 0 or less cannot be divided
        // by and puts all children in one row.
        columns = step > 0 ? static_cast<int>(std::floor((inner.Width() + spacing.x) / step)) : count;
    }
    // One column remains even when a cell is wider than the room, and columns beyond the number of
    // children would push the aligned block aside.
    columns = std::clamp(columns, 1, count);
    const int rows = (count + columns - 1) / columns;
    const Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    const Vec2 corner = AlignedCorner(inner, block);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        const Vec2 min{corner.x + column * (cellSize.x + spacing.x),
                       corner.y + block.y - (row + 1) * cellSize.y - row * spacing.y};
        children[i]->Place(rect, {min, min + cellSize});
    }
}

}  // namespace kelto
