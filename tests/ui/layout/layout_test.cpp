/*
 * Checks layout components and a few small behaviours around them: camera height, nine-slice
 * corners, timed removal and hiding, ignored collisions and drawing order. Build parses inline
 * content and shows the object once its fields are set, and RunFrames advances time in sixtieths
 * of a second. The timed tests look a little before and a little after the expected moment, which
 * leaves room for rounding. Tables of cases hold the expected numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/props/ignore_collisions_between_children.h"
#include "ui/effects/destroy_after_time.h"
#include "ui/effects/inactivate_after_delay.h"
#include "ui/layout/camera_resizer.h"
#include "ui/layout/nine_slice_this.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) World::Frame(Frame);
}

/// Built hidden, so that its hooks see the fields, then shown.
SceneObject& Build(const std::string& yaml, const std::string& name = "Thing") {
    SceneObject& object = Assets::Build(ContentNode::Parse("active: false\n" + yaml, "layout.yaml"), name);
    object.SetActive(true);
    return object;
}

TEST(CameraResizer, ShowsTheLevelsWholeWidthUnlessTheScreenIsWiderThanTheLevel) {
    struct Case {
        float aspect;
        float halfHeight;
    };
    // Half a width of 454 divided by the aspect, capped at 153.5, half of 307. At 16:9 that is 227
    // / 1.7778 = 127.6875; at 4:3 it would be 170.25, so the cap applies.
    for (const Case c : {Case{16.f / 9, 127.6875f}, {2, 113.5f}, {454.f / 307, 153.5f}, {4.f / 3, 153.5f}})
        EXPECT_NEAR(CameraResizer::TargetOrthoHeight(c.aspect), c.halfHeight, 1e-3f) << c.aspect;
}

TEST(NineSliceThis, SizesTheCornersAroundItsTargetWithPaddingAndLocks) {
    struct Case {
        const char* locks;
        Vec2 upper, lower;
    };
    // The target is 100 by 40, so each corner is 50 + 5 wide and 20 + 5 high. A lock shrinks its
    // side to the padding of 5 and gives the other side the full height, 40 + 5 = 45; with both
    // locked, both are 5.
    for (const Case c : {Case{"", {55, 25}, {55, 25}},
                         {", lockUp: true", {55, 5}, {55, 45}},
                         {", lockDown: true", {55, 45}, {55, 5}},
                         {", lockUp: true, lockDown: true", {55, 5}, {55, 5}}}) {
        SceneObject& frame = Build(std::string(R"(
NineSliceThis: {UpperLeft: UL, UpperRight: UR, LowerRight: LR, LowerLeft: LL, SliceToThis: Target,
                paddingUp: 5, paddingRight: 5, paddingDown: 5, paddingLeft: 5)") +
                                   c.locks + R"(}
children:
  Target: {RectTransform: {}}
  UL: {RectTransform: {}}
  UR: {RectTransform: {}}
  LR: {RectTransform: {}}
  LL: {RectTransform: {}}
)");
        // Set before the frame, because the corners take their sizes from this rectangle during
        // it.
        frame.Find("Target")->Get<RectTransform>()->SetRect({{-50, -20}, {50, 20}});
        RunFrames(1);
        EXPECT_EQ(frame.Find("UL")->Get<RectTransform>()->sizeDelta, c.upper) << c.locks;
        EXPECT_EQ(frame.Find("UR")->Get<RectTransform>()->sizeDelta, c.upper) << c.locks;
        EXPECT_EQ(frame.Find("LR")->Get<RectTransform>()->sizeDelta, c.lower) << c.locks;
        EXPECT_EQ(frame.Find("LL")->Get<RectTransform>()->sizeDelta, c.lower) << c.locks;
    }
}

TEST(RectTransformAnchors, GivesBackTheFourFractionsItWasBuiltFrom) {
    // Four different values in the order xMin, xMax, yMin, yMax, so that a swapped pair would
    // show.
    const RectTransformAnchors anchors(std::array<float, 4>{0.1f, 0.9f, 0.2f, 0.8f});
    EXPECT_EQ(anchors.xMin, 0.1f);
    EXPECT_EQ(anchors.xMax, 0.9f);
    EXPECT_EQ(anchors.yMin, 0.2f);
    EXPECT_EQ(anchors.yMax, 0.8f);
    EXPECT_EQ(anchors.AsVector4(), (std::array<float, 4>{0.1f, 0.9f, 0.2f, 0.8f}));
    EXPECT_EQ(RectTransformAnchors().AsVector4(), (std::array<float, 4>{0, 1, 0, 1}));
}

TEST(DestroyAfterTime, RemovesItsObjectAfterItsTimeFromEachEnablingAndLeavesItsEffect) {
    Assets::SetContentFolder("test-content");
    SceneObject& plain = SceneObject::Create("Plain");
    plain.Add<DestroyAfterTime>();
    // A Ref turns false once its object is destroyed, while the plain reference would dangle.
    Ref<SceneObject> kept(plain);
    // No time is set here, so this pins the default at about one second: alive after 59 frames,
    // gone after 61.
    RunFrames(59);
    EXPECT_TRUE(kept);
    RunFrames(2);
    EXPECT_FALSE(kept);

    SceneObject& ball = SceneObject::Create("Ball");
    ball.SetPosition({30, 40, 0});
    ball.Add<DestroyAfterTime>().SetTime(0.5f).SetDeathEffect(Assets::FindTemplate("Test/Effects/Splash"));
    Ref<SceneObject> ballKept(ball);
    RunFrames(20);
    ball.SetActive(false);
    ball.SetActive(true);  // half a second again from here
    // 48 frames since it was added, well past the 30 of half a second, so it is alive only because
    // enabling it again restarted the time.
    RunFrames(28);
    EXPECT_TRUE(ballKept);
    RunFrames(3);
    EXPECT_FALSE(ballKept);
    SceneObject* effect = World::Find("Splash(Clone)");
    ASSERT_TRUE(effect);
    // The effect appears where the ball was, not at the origin.
    EXPECT_EQ(effect->Position(), Vec3(30, 40, 0));
}

TEST(InactivateAfterDelay, FadesOverItsLifeInRealTimeThenHidesReadyToShowAgain) {
    SceneObject& label = Build("at: [5, 5]\nText: {}\nInactivateAfterDelay: {fade: [[0, 1], [1, 0]], lifeTime: 1}");
    // Game time stands still from here on, so any fading that shows must run on real time.
    Time::SetScale(0);
    RunFrames(30);
    EXPECT_NEAR(label.Get<Text>()->color.a, 0.5f, 0.05f);
    // Moved away so that the check after showing it again can tell that the first position was
    // restored.
    label.SetPosition({50, 50, 0});
    RunFrames(31);
    EXPECT_FALSE(label.ActiveSelf());
    label.SetActive(true);
    EXPECT_EQ(label.Position(), Vec3(5, 5, 0));
    // The fade left the alpha near 0, so showing the label again has to start it afresh.
    EXPECT_EQ(label.Get<Text>()->color.a, 1);
    Time::SetScale(1);
}

TEST(IgnoreCollisionsBetweenChildren, IgnoresEveryPairOfItsColliders) {
    SceneObject& car = Build(R"(
IgnoreCollisionsBetweenChildren: {}
BoxCollider2D: {}
children:
  B: {CircleCollider2D: {}}
  C: {BoxCollider2D: {}}
)");
    RunFrames(1);
    // Includes the collider on the car itself, which makes three colliders and three pairs.
    const std::vector<Collider*> all = car.GetAllInChildren<Collider>();
    ASSERT_EQ(all.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = i + 1; j < 3; ++j) EXPECT_TRUE(Physics2D::IsIgnoringCollision(*all[i], *all[j]));
}

TEST(DynamicZIndex, ACarPartPassingIntoSomethingDrawnOverItBringsTheWholeCarForward) {
    struct Case {
        const char* name;
        bool drawn;
        int ownOrder;
        int raisedBy;
    };
    // In the first case the part goes from 3 to 13 and the car from 1 to 11, so their spacing is
    // kept. Nothing rises when the part's order already equals the other's 10, when the object has
    // the name ufobeam_front, or when it has no sprite.
    const Case cases[] = {
        {"Arch", true, 3, 10}, {"Arch", true, 10, 0}, {"ufobeam_front", true, 3, 0}, {"Bare", false, 3, 0}};
    for (const Case& c : cases) {
        SceneObject& car = Build(
            "at: [0, 100]\nSpriteRenderer: {sortingOrder: 1}\nchildren:\n  Part:\n    "
            "Rigidbody2D: {gravityScale: 0}\n    BoxCollider2D: {isTrigger: true}\n    "
            "SpriteRenderer: {sortingOrder: " +
                std::to_string(c.ownOrder) + "}\n    DynamicZIndex: {}\n",
            "Car");
        SceneObject& thing = Build(
            std::string("BoxCollider2D: {size: [20, 20]}\n") + (c.drawn ? "SpriteRenderer: {sortingOrder: 10}\n" : ""),
            c.name);
        // The part starts 100 units above the thing's box, so this frame passes without contact
        // and the move below is a real entry.
        World::Frame(0.02f);
        car.Find("Part")->SetPosition({0, 0, 0});  // into it
        World::Frame(0.02f);
        World::Frame(0.02f);
        EXPECT_EQ(car.Get<SpriteRenderer>()->sortingOrder, 1 + c.raisedBy) << c.name << " " << c.ownOrder;
        EXPECT_EQ(car.Find("Part")->Get<SpriteRenderer>()->sortingOrder, c.ownOrder + c.raisedBy) << c.name;
        SceneObject::Destroy(car);
        SceneObject::Destroy(thing);
        // Lets the destruction take effect, so that the next case does not meet objects left at
        // the same place.
        World::Frame(0.02f);
    }
}

}  // namespace
}  // namespace kelto
