#include "ui/elements/touchable.h"

#include <gtest/gtest.h>

#include "engine/scene/type.h"
#include "engine/ui/pointer_handlers.h"
#include "support/ui_stage.h"

namespace kelto {

/// Counts the clicks that reach it.
struct TestTapCounter : Component, IPointerClickHandler {
    int taps = 0;
    void OnPointerClick(const PointerEvent&) override { ++taps; }
    static void Describe(Type<TestTapCounter>&) {}
};
KELTO_COMPONENT(TestTapCounter);

namespace {

// It shows its text as a text does and takes the touch on it for the control around it.
TEST(Touchable, ShowsItsTextAndTakesATouchForTheControlAroundIt) {
    UiStage stage;
    SceneObject& screen = stage.Build(R"(
Canvas: {}
children:
  Jump:
    RectTransform: {sizeDelta: [80, 40]}
    TestTapCounter: {}
    children:
      Label:
        RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1]}
        Touchable: {text: JUMP, font: Heading, size: 20}
)");
    bool shown = false;
    for (const ShownElement& element : EventSystem::Showing())
        shown |= element.kind == ShownElement::Kind::Text && element.text == "JUMP";
    EXPECT_TRUE(shown);
    stage.Tap(Canvas::ReferenceSize({908, 510}) / 2);
    EXPECT_EQ(screen.Find("Jump")->Get<TestTapCounter>()->taps, 1);
}

}  // namespace
}  // namespace kelto
