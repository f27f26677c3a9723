/*
 * Checks that menu elements scale in on their first frame, scale out when a scene starts loading,
 * and pair each start report with an end report. Reports listens to the static events and logs
 * them by object name, while ListenerTally counts what a listener component forwards to it. Scene
 * loading and the time scale are shared state, which the tests put back.
 */
#include "ui/elements/animated_menu_element.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/content_node.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "ui/elements/animation_element_listener.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

struct ListenerTally : Component {
    int starts = 0, ends = 0;
    void Started() { ++starts; }
    void Ended() { ++ends; }
    // Makes the two methods available by name, so that content can point a listener at them.
    static void Describe(Type<ListenerTally>& type) {
        type.Operation("Started", &ListenerTally::Started).Operation("Ended", &ListenerTally::Ended);
    }
};
KELTO_COMPONENT(ListenerTally);

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) World::Frame(Frame);
}

/// Every report, as "start Name" and "end Name".
struct Reports {
    std::vector<std::string> seen;
    // Registered under this, the key by which the destructor removes both handlers. The events are
    // static and outlive the object, so a handler left behind would write to a dead vector.
    Reports() {
        AnimatedMenuElement::OnAnimatedMenuElementAnimatingStart.Add(
            this, [this](AnimatedMenuElement& e) { seen.push_back("start " + e.Name()); });
        AnimatedMenuElement::OnAnimatedMenuElementAnimatingComplete.Add(
            this, [this](AnimatedMenuElement& e) { seen.push_back("end " + e.Name()); });
    }
    ~Reports() {
        AnimatedMenuElement::OnAnimatedMenuElementAnimatingStart.Remove(this);
        AnimatedMenuElement::OnAnimatedMenuElementAnimatingComplete.Remove(this);
    }
};

constexpr const char* Element = R"(
ScaleAnimatedMenuElement:
  animationLengthIN: 0.1
  animationDelayOUT: 0.05
  animationLengthOUT: 0.1
  xEasingIN: [[0, 0.5], [1, 1]]
  yEasingIN: linear
  xEasingOUT: linear
  yEasingOUT: linear
)";

SceneObject& Build(std::string_view yaml, const std::string& name) {
    return Assets::Build(ContentNode::Parse(yaml, "menu.yaml"), name);
}

TEST(ScaleAnimatedMenuElement, ScalesInByItselfAtItsFirstFrameAndReportsBothEnds) {
    // Has to exist before the first frame, or it would miss the start.
    Reports reports;
    SceneObject& play = Build(Element, "Play");
    EXPECT_TRUE(reports.seen.empty());
    RunFrames(1);
    EXPECT_EQ(reports.seen, std::vector<std::string>{"start Play"});
    EXPECT_EQ(play.LocalScale().z, 0);
    // The 0.1 s animation takes six frames; one more allows for rounding.
    RunFrames(7);
    EXPECT_EQ(play.LocalScale(), Vec3(1, 1, 0));
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"start Play", "end Play"}));
}

TEST(ScaleAnimatedMenuElement, LeavingWhileItAnimatesInLeavesNoStartWithoutItsEnd) {
    Event<> loadingScene;
    AnimatedMenuElement::UseSceneLoadingEvent(&loadingScene);
    Reports reports;
    SceneObject& play = Build(Element, "Play");
    RunFrames(2);
    loadingScene.Raise();
    // The running scale-in is closed first, then the scale-out opens, so the reports stay paired
    // for code that counts them.
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"start Play", "end Play", "start Play"}));
    EXPECT_EQ(play.LocalScale().x, 1);  // the out-curves from their end, held through the delay
    // The delay of 0.05 s and the 0.1 s length make nine frames; twelve leave some room.
    RunFrames(12);
    EXPECT_EQ(reports.seen.back(), "end Play");
    EXPECT_EQ(play.LocalScale(), Vec3(0, 0, 0));
    AnimatedMenuElement::UseSceneLoadingEvent(nullptr);
}

TEST(ScaleAnimatedMenuElement, StandsStillWhileTheGameIsPausedAndADisabledOneStopsPending) {
    Reports reports;
    SceneObject& play = Build(Element, "Play");
    Time::SetScale(0);
    // More than three times the animation's length, yet with the time scale at 0 no end is
    // reported.
    RunFrames(20);
    EXPECT_EQ(reports.seen, std::vector<std::string>{"start Play"});
    // Disabling has to report the end itself, as a disabled element gets no further frames to
    // finish in.
    play.SetActive(false);
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"start Play", "end Play"}));
    EXPECT_FALSE(play.Get<AnimatedMenuElement>()->Animating());
    Time::SetScale(1);
}

TEST(AnimationElementListener, ForwardsOnlyItsOwnElementsReports) {
    Build(Element, "Other");
    Assets::SetContentFolder("test-content");
    SceneObject& mine = *Assets::Instantiate("Test/Effects/ListenedElement");
    RunFrames(10);
    const auto& tally = *mine.Get<ListenerTally>();
    // Both elements animate during these frames, so a listener that forwarded every report would
    // count two.
    EXPECT_EQ(tally.starts, 1);
    EXPECT_EQ(tally.ends, 1);
}

}  // namespace
}  // namespace kelto
