#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Fades and locks a whole part of a canvas: its values multiply with those of the groups above it.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    bool interactable = true;    // buttons below take no press when false
    bool blocksRaycasts = true;  // pointers pass through everything below when false
    bool ignoreParentGroups = false;
};

}  // namespace kelto
