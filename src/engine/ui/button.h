#pragma once
#include <vector>

#include "engine/scene/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_call.h"

namespace kelto {

/// A control that acts when tapped.
class Button : public Selectable, public IPointerClickHandler {
public:
    using DescribedBase = Selectable;
    static void Describe(Type<Button>& type);

    void OnPointerClick(const PointerEvent& event) override;
    /// What a tap does, as if tapped; nothing when not interactable.
    void Press();

    Event<> onClick;
    std::vector<UiCall> onClickCalls;  // content's "onClick"
};

}  // namespace kelto
