/*
 * Plays a three-picture flip book at normal, slow and stopped game time and expects the same
 * sequence each time, so the turning must follow real time.
 */
#include "ui/lists/scroll_list_item.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

TEST(ScrollListItem, AFlipBookTurnsEveryHalfSecondOfRealTimeAtAnyTimeScale) {
    for (float scale : {1.f, 0.1f, 0.f}) {
        UiStage stage;
        SceneObject& screen = stage.Build(R"(
Canvas: {}
children:
  Item:
    ScrollListItem: {imageObj: Item/Picture}
    children:
      Picture: {Image: {}}
)");
        Time::SetScale(scale);
        auto& item = *screen.Find("Item")->Get<ScrollListItem>();
        const UiImage& picture = *screen.Find("Item/Picture")->Get<UiImage>();
        item.InitWithRotationArray("Cat", {"skins/a", "skins/b", "skins/c"});
        std::vector<std::string> shown;
        for (int i = 0; i < 150; ++i) {  // 2.5 s
            stage.Frame();
            // Samples fall near the middle of each half second, at about 0.27 s, 0.77 s and so on,
            // so a turn that comes a frame early or late does not change the result.
            if (i % 30 == 15) shown.push_back(picture.sprite);
        }
        // The set-up shows the first and the first turn shows it again.
        EXPECT_EQ(shown, (std::vector<std::string>{"skins/a", "skins/a", "skins/b", "skins/c", "skins/a"})) << scale;
        Time::SetScale(1);
    }
}

}  // namespace
}  // namespace kelto
