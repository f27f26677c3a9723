#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// A menu object that the loader sets up after each scene load, as the menus' handler, the navigation bar, the
/// counters and the mascot's screen are. Each kind's `Init` runs to its end before the next kind's.
class MenuInitializable : public Component {
public:
    /// In the order they are set up. Only the counters are set up all; of the others, the first found.
    enum class Kind { MenuHandler = 0, NavigationBar = 1, CountUpdater = 2, BobbleheadUI = 3 };

    virtual Kind MenuKind() const = 0;
    virtual Routine Init() = 0;
};

}  // namespace kelto
