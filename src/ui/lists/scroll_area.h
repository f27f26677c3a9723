#pragma once
#include "engine/ui/scroll_rect.h"

namespace kelto {

/// A scroll rectangle that tells a drag from a click: a click that is no drag is passed to its second child as
/// "OnClickEvent".
class ScrollArea : public ScrollRect, public IPointerClickHandler {
public:
    using DescribedBase = ScrollRect;
    static void Describe(Type<ScrollArea>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool dragging = false;
};

}  // namespace kelto
