/*
 * Checks components that alter how sprites, images and trails look: trail width, stacked copies
 * for depth, blinking children and opacity fades. Objects are built from text or by hand, run for
 * a counted number of frames, and their colours, widths or sorting orders are read back. Frame
 * counts stand for seconds at 60 a second, except in the trail test, which runs one longer frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/base/log.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "ui/sprites/alpha_fades.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) World::Frame(Frame);
}

/// Built hidden, so that its hooks see the fields, then shown.
SceneObject& Build(const std::string& yaml) {
    SceneObject& object = Assets::Build(ContentNode::Parse("active: false\n" + yaml, "sprites.yaml"), "Prop");
    object.SetActive(true);
    return object;
}

TEST(TrailWidthBehaviour2, WidensWithTheAngleBetweenFlightAndItsLine) {
    // Without gravity the velocity set below is still the one the trail sees after the physics
    // step.
    Physics2D::SetGravity({0, 0});
    struct Case {
        Vec2 velocity;
        float width;
    };
    // The width runs from 5 along the line to 30 across it, so 45 degrees gives 5 + 25 * 45 / 90 =
    // 17.5. Flying backwards counts as along the line, and the speed itself plays no part.
    for (const Case c : {Case{{10, 0}, 5}, {{0, 30}, 30}, {{30, 30}, 17.5f}, {{-40, 0}, 5}, {{0, -25}, 30}}) {
        SceneObject& ball = Build(R"(
Rigidbody2D: {gravityScale: 0}
children:
  Trail: {TrailRenderer: {}, TrailWidthBehaviour2: {}}
)");
        ball.Get<Rigidbody2D>()->SetVelocity(c.velocity);
        World::Frame(0.02f);
        EXPECT_NEAR(ball.Find("Trail")->Get<TrailRenderer>()->startWidth, c.width, 1e-3f) << c.velocity.x;
    }
}

TEST(SpriteEffect3D, StacksDarkerCopiesOfEachSpriteChildAndAnInlineBelow) {
    for (const bool inline_ : {false, true}) {
        SceneObject& holder = SceneObject::Create("Holder");
        // The prop needs a parent here because the copies are placed beside it in the holder, not
        // under it.
        SceneObject& prop =
            Assets::Build(ContentNode::Parse(std::string("active: false\nRotationMovement: {speed: 30}\n"
                                                         "SpriteEffect3D: {useGreenInline: ") +
                                                 (inline_ ? "true" : "false") +
                                                 "}\nchildren:\n  Body: {SpriteRenderer: {}}\n  Empty: {}\n",
                                             "prop.yaml"),
                          "Prop", &holder);
        prop.SetActive(true);
        World::Frame(Frame);
        std::vector<int> orders;
        for (SceneObject* layer : holder.Children()) {
            if (layer == &prop) continue;
            ASSERT_EQ(layer->ChildCount(), 1);  // the body only: a child without a sprite is not copied
            orders.push_back(layer->Child(0)->Get<SpriteRenderer>()->sortingOrder);
        }
        // Each copy sorts one step further behind the one before; the inline adds a sixth layer
        // behind the five.
        const std::vector<int> expected =
            inline_ ? std::vector<int>{-1, -2, -3, -4, -5, -6} : std::vector<int>{-1, -2, -3, -4, -5};
        EXPECT_EQ(orders, expected);
        EXPECT_EQ(holder.Child(1)->Child(0)->Get<SpriteRenderer>()->color, (Color{0.9f, 0.9f, 0.9f, 1}));
        EXPECT_EQ(holder.Child(5)->Position().y, 4);
    }
    EXPECT_TRUE(Log::TakeFaults().empty());
}

TEST(ChildBlinker, EachImageTakesOverInTurnWithACrossFade) {
    SceneObject& blinker = Build(R"(
ChildBlinker: {}
children:
  A: {Image: {}}
  B: {Image: {}}
  C: {Image: {}}
)");
    std::string seen;
    for (int i = 0; i < 60; ++i) {
        World::Frame(Frame);
        for (const char* name : {"A", "B", "C"}) {
            // A letter is added only when it differs from the last one, so the frames during which
            // one image stays opaque count once. Sixty frames are one second, which holds ten
            // turns and gives ten letters.
            const UiImage& image = *blinker.Find(name)->Get<UiImage>();
            // The one taking over is enabled and, past its cross-fade, opaque; the others are off or clear.
            if (image.Enabled() && image.color.a == 1 && (seen.empty() || seen.back() != name[0])) seen += name[0];
        }
    }
    EXPECT_EQ(seen, "BCABCABCAB");  // it switches in its first frame, then every 0.1 s
}

TEST(SpriteRendererAlphaFade, FadingOutWaitsThenFallsFromItsOpacityToClear) {
    SceneObject& prop = Build("SpriteRenderer: {color: \"#ffffffcc\"}\nSpriteRendererAlphaFade: {}");
    auto& sprite = *prop.Get<SpriteRenderer>();
    // The colour's last byte, cc, is 204 of 255, an opacity of 0.8, and the fall has to start from
    // there and not from 1.
    prop.Get<SpriteRendererAlphaFade>()->SetFadeMode(SpriteFadeMode::FadeOut);
    RunFrames(59);
    EXPECT_NEAR(sprite.color.a, 0.8f, 1e-3f);
    // Frame 90 is 1.5 s. Half of the 0.8 is gone by then, which fits a wait of one second followed
    // by a fall of one second.
    RunFrames(31);
    EXPECT_NEAR(sprite.color.a, 0.4f, 0.02f);
    RunFrames(40);
    EXPECT_EQ(sprite.color.a, 0);
}

TEST(FadeRendererDestroy, CrossFadesTheCopyOutAndTheOriginalInThenGoes) {
    SceneObject& copy = SceneObject::Create("Copy");
    auto& fading = copy.Add<SpriteRenderer>();
    auto& original = SceneObject::Create("Original").Add<SpriteRenderer>();
    copy.Add<FadeRendererDestroy>().StartFade(0, fading, &original);
    EXPECT_EQ(original.color.a, 0);
    // The fading renderer goes with the copy, so the end is seen through this Ref and through the
    // original, which lives on another object.
    Ref<SceneObject> kept(copy);
    RunFrames(5);
    EXPECT_TRUE(kept);
    // Five frames count as four steps, as the first one leaves the opacity at 1: 1 - 4 / 6 is
    // about 0.333. The seventh frame makes the sixth step, which completes the 0.1 s and removes
    // the copy.
    EXPECT_NEAR(fading.color.a, 1 - 4 * Frame / 0.1f, 1e-4f);
    RunFrames(2);  // a time of none fades over 0.1 s
    EXPECT_FALSE(kept);
    EXPECT_EQ(original.color.a, 1);
}

}  // namespace
}  // namespace kelto
