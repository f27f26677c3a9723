#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

class RectTransform;

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Units kept free inside the edges of a rectangle.
struct Padding {
    static void Describe(Type<Padding>& type);
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Places the active children of its object, each layout, before they lay out their own children.
class LayoutGroup : public Component {
public:
    static void Describe(Type<LayoutGroup>& type);
    /// Moves and sizes the children inside `rect`, the object's rectangle in its own space.
    virtual void Arrange(const Rect& rect) = 0;

    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

protected:
    /// The children that take part, in order.
    std::vector<RectTransform*> Children() const;
    /// Where a block of `size` sits inside the padded `rect`, by the alignment.
    Vec2 AlignedCorner(const Rect& rect, Vec2 size) const;
    Rect Inner(const Rect& rect) const;
};

/// A row or a column of children.
class LinearLayoutGroup : public LayoutGroup {
public:
    using DescribedBase = LayoutGroup;
    static void Describe(Type<LinearLayoutGroup>& type);
    void Arrange(const Rect& rect) override;

    float spacing = 0;
    bool controlChildWidth = false, controlChildHeight = false;  // sets the children's sizes, not only places them
    bool childForceExpandWidth = false, childForceExpandHeight = false;  // gives them the room left over

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    using DescribedBase = LinearLayoutGroup;
    static void Describe(Type<HorizontalLayoutGroup>&) {}
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    using DescribedBase = LinearLayoutGroup;
    static void Describe(Type<VerticalLayoutGroup>&) {}
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

/// Cells of one size, in rows from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    using DescribedBase = LayoutGroup;
    static void Describe(Type<GridLayoutGroup>& type);
    void Arrange(const Rect& rect) override;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

}  // namespace kelto
