/*
 * Loads button templates by name, holds and lifts a finger on each, and compares its sprite and
 * label height at rest, held and let go. The button is made a child of a bare canvas, so the press
 * reaches it through the stage's input. Every case gets a stage of its own, so no held finger or
 * sprite carries over to the next.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/ui_stage.h"
#include "ui/buttons/multi_image_button.h"

namespace kelto {
namespace {

TEST(ButtonTemplates, EachButtonShowsItsPressedSpriteAndDropsItsLabelWhileHeld) {
    struct Case {
        const char* name;
        const char* colour;
    };
    for (const Case& c : {Case{"Button", "blue"}, Case{"Blue", "blue"}, Case{"Red", "red"}, Case{"Gold", "gold"},
                          Case{"Green", "green"}, Case{"Violet", "violet"}, Case{"Orange", "orange"},
                          Case{"Grey", "grey"}, Case{"WithIcon", "green"}, Case{"WithPrice", "gold"}}) {
        UiStage stage;
        SceneObject& screen = stage.Build("Canvas: {}\n");
        SceneObject* button = Assets::Instantiate(std::string("UI/Buttons/") + c.name, {}, &screen);
        ASSERT_NE(button, nullptr) << c.name;
        stage.Frame();
        const std::string rest = std::string("ui/button_") + c.colour;
        // Both are references, so the checks after later frames read the live values.
        const UiImage& face = *button->Get<UiImage>();
        const RectTransform& label = *button->Find("Label")->Get<RectTransform>();
        EXPECT_EQ(face.sprite, rest) << c.name;
        // Labels may rest at different heights, so the sink of 3 units is measured from this one.
        const float up = label.Owner().LocalPosition().y;
        const Vec2 centre{227, 127.5f};
        stage.Down(centre);
        stage.Frame();
        EXPECT_EQ(face.sprite, rest + "_pressed") << c.name;
        EXPECT_FLOAT_EQ(label.Owner().LocalPosition().y, up - 3) << c.name;
        stage.Up(centre);
        stage.Frame();
        EXPECT_EQ(face.sprite, rest) << c.name;
        EXPECT_FLOAT_EQ(label.Owner().LocalPosition().y, up) << c.name;
        EXPECT_TRUE(Log::TakeFaults().empty()) << c.name;
    }
}

}  // namespace
}  // namespace kelto
