#pragma once
#include <array>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class SceneObject;
template <class T>
class Type;

/// A rectangle anchored to its parent's: each layout the object's local position and its rectangle follow the
/// parent's rectangle. Units are canvas units.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// The rectangle in the object's own space, around its pivot, as of the last layout.
    Rect GetRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    /// Corners in canvas space: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The box around the corners, in canvas space.
    Rect WorldRect() const;
    /// Places this rectangle in its parent's (in the parent's space) and moves the object there.
    void LayOut(const Rect& parent);
    /// Sets the rectangle outright; for a canvas root.
    void SetRect(const Rect& rect) {
        _rect = rect;
        _laidOut = true;
    }
    /// False until the first layout: till then the rectangle and the position are not the screen's.
    bool LaidOut() const { return _laidOut; }
    /// A shift added to the laid-out position, for a pressed button's sinking face.
    void SetNudge(Vec2 nudge) { _nudge = nudge; }
    /// Makes the rectangle `rect` of the parent's space, whatever the anchors; layout groups place children so.
    void Place(const Rect& parent, const Rect& rect);
    /// Where the anchors put this rectangle when `ancestor`'s rectangle is `outer`, in the ancestor's space, going
    /// down through the objects between. Scale, layout groups and the last layout play no part, so it holds on
    /// frames that lay nothing out.
    Rect AnchoredIn(const SceneObject& ancestor, const Rect& outer) const;

    Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rectangle, from its bottom left
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};    // fraction of this rectangle that sits at the object's position
    Vec2 anchoredPosition;     // units from the anchors' reference point to the pivot
    Vec2 sizeDelta{100, 100};  // units added to the anchors' span

private:
    Rect _rect{{-50, -50}, {50, 50}};
    Vec2 _nudge;
    bool _laidOut = false;
};

}  // namespace kelto
