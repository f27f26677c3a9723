#pragma once
#include "ui/buttons/multi_image_button.h"

namespace kelto {

/// A multi-image button whose mask's top edge moves up or down as its images swap, to show more of what it holds
/// while it is pressed or highlighted.
class OnlineButton : public MultiImageButton {
public:
    using DescribedBase = MultiImageButton;
    static void Describe(Type<OnlineButton>& type);

    Ref<RectTransform> mask;
    float highlightOffsetY = 0;  // the mask's top edge, from its anchors, while pressed or highlighted

protected:
    void OnCreate() override;
    void SpriteSwapped(SelectionState state) override;

private:
    void SetTopEdge(float offset);

    float defaultOffsetY = 0;  // the top edge it had at creation
};

}  // namespace kelto
