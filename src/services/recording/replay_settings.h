#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Marks the replay scene's settings object; it has no behaviour of its own.
class ReplaySettings : public Component {
public:
    static void Describe(Type<ReplaySettings>& type);
};

}  // namespace kelto
