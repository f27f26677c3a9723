#include "ui/buttons/on_click_up.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

TEST(OnClickUp, ClicksItsButtonWhereverTheFingerIsLifted) {
    struct Case {
        const char* button;
        Vec2 liftedAt;
        int clicks;
    };
    constexpr Vec2 Centre{227, 127.5f};
    // Lifted over the button the tap clicks it and the release clicks it again, as both are asked to; lifted far
    // away only the release does; without a button nothing happens.
    for (const Case& c :
         {Case{"Button: {}", Centre, 2}, Case{"Button: {}", Centre + Vec2{150, 0}, 1}, Case{"", Centre, 0}}) {
        UiStage stage;
        SceneObject& screen = stage.Build(std::string("Canvas: {}\nchildren:\n  Claim:\n    RectTransform: {sizeDelta: "
                                                      "[80, 40]}\n    Image: {}\n    OnClickUp: {}\n    ") +
                                          c.button + "\n");
        int clicks = 0;
        if (Button* button = screen.Find("Claim")->Get<Button>()) button->onClick.Add(&clicks, [&clicks] { ++clicks; });
        stage.Down(Centre);
        stage.Move(c.liftedAt);
        stage.Up(c.liftedAt);
        EXPECT_EQ(clicks, c.clicks) << c.button << " " << c.liftedAt.x;
    }
}

}  // namespace
}  // namespace kelto
