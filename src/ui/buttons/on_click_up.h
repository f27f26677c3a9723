#pragma once
#include <set>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace kelto {

template <class T>
class Type;

/// Clicks its object's button whenever a pointer that went down on it is lifted, wherever that is, also where a
/// drag would have cancelled the button's own click.
class OnClickUp : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Type<OnClickUp>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    std::set<int> _down;
};

}  // namespace kelto
