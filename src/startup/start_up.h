#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Marks the boot scene; it does nothing itself.
class StartUp : public Component {
public:
    static void Describe(Type<StartUp>& type);
};

}  // namespace kelto
