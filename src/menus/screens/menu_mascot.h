#pragma once
#include "engine/scene/world.h"

namespace kelto {

/// The mascot's speech bubble on the menus, as the screens and the back key speak to it. The mascot's bubble
/// implements it.
class MenuMascot {
public:
    virtual ~MenuMascot() = default;

    /// The bubble of the menus now showing, or none.
    static MenuMascot* Find() { return World::FindObjectOfType<MenuMascot>(); }

    /// The next ordinary message, once the first-time flow is over. During the flow it brings back the current
    /// step's bubble when it is not showing.
    virtual bool ShowMessage() = 0;
    virtual void HideMessages() = 0;
    /// The back key: true when the bubble took it.
    virtual bool OnAndroidClose() = 0;
};

}  // namespace kelto
