#pragma once
#include <vector>

#include "engine/render/components/draw_values.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// What every component that cameras draw has: a place in the sorted list. Cameras draw it when its object's layer
/// is one they see.
class Drawable : public Component {
public:
    static void Describe(Type<Drawable>& type);
    /// Adds what this draws to a camera's list; `world` is the object's drawn transform (interpolated for bodies).
    virtual void Collect(DrawList& list, const Matrix& world) = 0;

    SortingLayer sortingLayer;
    int sortingOrder = 0;  // higher draws over lower within a sorting layer

    ~Drawable() override;
    /// The drawables enabled on active objects or not, in the scene's order, without searching the scene: kept
    /// from frame to frame while none is enabled or disabled and no object changes its place.
    static const std::vector<Drawable*>& InSceneOrder();
    void OnEnable() final;
    void OnDisable() final;

protected:
    /// The shared part of an item: placement and sorting.
    DrawState StateAt(const Matrix& transform) const;
};

}  // namespace kelto
