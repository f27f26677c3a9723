#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

struct UiDraw;
class RectTransform;

/// Something a canvas draws in its object's rectangle. A raycast target takes pointers that land on it.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    /// Adds this graphic's items; `alpha` is the product of the canvas groups above.
    virtual void Draw(UiDraw& draw) const = 0;
    RectTransform* Rectangle() const;
    /// A tint that a button or toggle lays over `color`.
    void SetTint(Color tint) { _tint = tint; }
    Color DrawnColor(float alpha) const;

    Color color;
    bool raycastTarget = true;

private:
    Color _tint;
};

}  // namespace kelto
