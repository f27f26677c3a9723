#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// What a child asks of the layout group that places it; a size below 0 is not asked.
class LayoutElement : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;  // shares of the room left over
};

}  // namespace kelto
