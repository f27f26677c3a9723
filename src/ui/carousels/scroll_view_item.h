#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// The base of the items that the carousels show: pickers' cars and helmets, the main menu's cards.
class ScrollViewItem : public Component {
public:
    static void Describe(Type<ScrollViewItem>& type);

    /// The ring carousel fades its items towards the back: 1 at the front. Cards that fade override it.
    virtual void SetOpacity(float) {}
};

}  // namespace kelto
