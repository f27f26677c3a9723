/*
 * Drives a button that starts inactive through hide, show and hide again, telling the shown flag
 * apart from whether its object is active.
 */
#include "ui/buttons/emerge_button_script.h"

#include <gtest/gtest.h>

#include "support/ui_stage.h"

namespace kelto {
namespace {

TEST(EmergeButtonScript, ShowsAndHidesOnlyFromTheOtherState) {
    UiStage stage;
    SceneObject& screen = stage.Build("Canvas: {}\nchildren:\n  Choose: {active: false, EmergeButtonScript: {}}\n");
    SceneObject& choose = *screen.Find("Choose");
    auto& emerge = *choose.Get<EmergeButtonScript>();
    emerge.Hide();  // hidden already
    EXPECT_FALSE(emerge.Shown());
    emerge.Show();
    EXPECT_TRUE(emerge.Shown());
    EXPECT_TRUE(choose.ActiveSelf());
    emerge.Hide();
    EXPECT_FALSE(emerge.Shown());
    EXPECT_TRUE(choose.ActiveSelf()) << "until its hide animation ends";
    // Called by hand in place of the animation's end; this is the step that switches the object
    // off.
    emerge.DelayedDisable();
    EXPECT_FALSE(choose.ActiveSelf());
}

}  // namespace
}  // namespace kelto
