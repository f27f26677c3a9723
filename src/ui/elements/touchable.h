#pragma once
#include "engine/ui/text.h"

namespace kelto {

/// A text of the on-screen controls that takes touches like any graphic and adds nothing of its own.
class Touchable : public Text {
public:
    using DescribedBase = Text;
    static void Describe(Type<Touchable>& type);
};

}  // namespace kelto
