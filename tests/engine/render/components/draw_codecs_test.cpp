/*
 * Checks how content text becomes drawing components, and how a camera maps between screen and
 * world, with no application running. The fixture writes a small sprite index into a temporary
 * folder and points the sprite lookup at it, so sprite names in the text can be checked without
 * loading pictures. Bad texts go through a helper that turns the thrown error into a string for
 * exact comparison. The camera tests build their objects directly and take the picture's shape
 * from the target texture's size.
 */
#include "engine/render/components/draw_codecs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

class DrawCodecsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetContentFolder("test-content");
        // The stream is a temporary that closes at the end of this statement, so the index is
        // complete on disk before the folder is set.
        std::ofstream(folder / "things.json") << R"({"pages": ["things-0.png"],
            "sprites": {"flag": {"page": 0, "x": 0, "y": 0, "w": 40, "h": 20},
                        "sub/dot": {"page": 0, "x": 40, "y": 0, "w": 8, "h": 8, "size": [3, 3]}}})";
        SetSpriteIndexFolder(folder.Path());
    }
    void TearDown() override {
        // The world is cleared first so that faults logged while objects are destroyed are caught
        // by the check too.
        World::Clear();
        EXPECT_TRUE(Log::TakeFaults().empty());
    }
    /// The first error building the object, or none.
    static std::string ErrorBuilding(std::string_view text) {
        try {
            // Parsing sits inside the try as well, so a text that is malformed and one that names
            // something missing are reported the same way.
            Assets::Build(ContentNode::Parse(text, "thing.yaml"), "Thing");
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }

    testing::TemporaryFolder folder;
};

TEST_F(DrawCodecsTest, WithoutTheGameSpritesAreCheckedAgainstTheAtlasIndex) {
    SceneObject& built = Assets::Build(
        ContentNode::Parse("SpriteRenderer: {sprite: things/sub/dot, sortingLayer: Front}", "thing.yaml"), "Thing");
    const SpriteRenderer* renderer = built.Get<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The part before the first slash names the index file, things.json; the rest, slash included,
    // is the sprite's key in it.
    EXPECT_EQ(renderer->sprite.name, "things/sub/dot");
    // The size comes from the entry's own "size" field, not from its 8 by 8 pixels.
    EXPECT_EQ(renderer->sprite.size, (Vec2{3, 3}));
    EXPECT_GT(renderer->sortingLayer.value, 0);  // Front is listed after Default

    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"SpriteRenderer: {sprite: things/nothing}", "thing.yaml:1: there is no sprite 'things/nothing'"},
        {"SpriteRenderer: {sprite: elsewhere/flag}", "thing.yaml:1: there is no sprite 'elsewhere/flag'"},
        {"SpriteRenderer: {sprite: ../things/flag}", "thing.yaml:1: there is no sprite '../things/flag'"},
        {"SpriteRenderer: {sortingLayer: Ceiling}", "thing.yaml:1: there is no sorting layer 'Ceiling'"},
        {"Camera: {cullingMask: [Default, Nowhere]}", "thing.yaml:1: there is no layer 'Nowhere'"},
        {"ParticleSystem: {sizeOverLifetime: [[1, 0], [0, 1]]}", "thing.yaml:1: keys go in order of their fractions"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorBuilding(c.text), c.error) << c.text;
}

TEST_F(DrawCodecsTest, ParticleValuesReadAsConstantsOrRanges) {
    SceneObject& built = Assets::Build(ContentNode::Parse(R"(
ParticleSystem:
  startSize: 2
  startSpeed: [1, 3]
  startColor: ["#ff0000", [0, 0, 1, 1]]
  colorOverLifetime: [[0, "#ffffff"], [1, "#ffffff00"]]
  sizeOverLifetime: [[0, 1], [0.5, 3], [1, 0]]
  bursts: [{time: 0.5, count: 12}]
  shape: {shape: Box, boxSize: [4, 1]}
)",
                                                          "thing.yaml"),
                                       "Thing");
    const ParticleSystem& system = *built.Get<ParticleSystem>();
    // A single number fills both ends of the range.
    EXPECT_EQ(system.startSize, (MinMax{2, 2}));
    EXPECT_EQ(system.startSpeed, (MinMax{1, 3}));
    // Colours may be written as hex or as four numbers; hex without an alpha pair is opaque.
    EXPECT_EQ(system.startColor, (MinMaxColor{{1, 0, 0, 1}, {0, 0, 1, 1}}));
    // Alpha falls from 1 to the 00 that ends "#ffffff00", so halfway it is 0.5.
    EXPECT_FLOAT_EQ(system.colorOverLifetime.Evaluate(0.5f).a, 0.5f);
    // 0.25 is midway between the keys at 0 and 0.5, so the value is midway between 1 and 3.
    EXPECT_FLOAT_EQ(system.sizeOverLifetime.Evaluate(0.25f), 2);
    EXPECT_FLOAT_EQ(system.sizeOverLifetime.Evaluate(2), 0);  // held beyond the last key
    ASSERT_EQ(system.bursts.size(), 1u);
    EXPECT_EQ(system.bursts[0].count, 12);
    EXPECT_EQ(system.shape.shape, ParticleShape::Box);
}

TEST_F(DrawCodecsTest, ACameraWithLimitsNeverShowsPastThemWhateverTheScreensShape) {
    SceneObject& object = SceneObject::Create("Eye");
    Camera& camera = object.Add<Camera>();
    // The limits span 600 by 430 units.
    camera.limits = {{-300, -150}, {300, 280}};
    // Tall, 4:3, 16:9 and very wide pictures, each asked for a view too big and off to a side.
    for (const auto& [width, height] : {std::pair{600, 900}, {1024, 768}, {1280, 720}, {2400, 1080}}) {
        // The shape decides which span binds. At 600x900 the full height of 430 needs only about
        // 287 of width, so height binds; at 2400x1080 it would need about 956, so width binds and
        // the view is 600 by 270.
        camera.targetTexture = {width, height, ""};
        for (const Vec3 asked : {Vec3{0, 0, -10}, Vec3{900, -400, -10}, Vec3{-250, 260, -10}}) {
            object.SetPosition(asked);
            // Set again for each case because MakeView shrinks the size in the camera itself.
            // Asking for 400 means a view 800 high, which can never fit in 430.
            camera.orthographicSize = 400;
            const View view = camera.MakeView();
            // The z given here is the distance from the camera, so 10 lands on the plane z = 0.
            const Vec3 low = camera.ScreenToWorld({0, 0, 10}), high = camera.ScreenToWorld({1.f * width, 1.f * height, 10});
            EXPECT_GE(low.x, -300.01f) << width << "x" << height;
            EXPECT_GE(low.y, -150.01f) << width << "x" << height;
            EXPECT_LE(high.x, 300.01f) << width << "x" << height;
            EXPECT_LE(high.y, 280.01f) << width << "x" << height;
            // As large as the limits allow: one of the two spans fills them.
            EXPECT_TRUE(std::abs(high.x - low.x - 600) < 0.1f || std::abs(high.y - low.y - 430) < 0.1f);
            EXPECT_EQ(view.size, camera.orthographicSize);
        }
    }
    // A view that fits is left as it was.
    camera.targetTexture = {1280, 720, ""};
    object.SetPosition({10, 20, -10});
    // At this size the view is 200 high and about 356 wide around (10, 20), which lies inside the
    // limits on every side.
    camera.orthographicSize = 100;
    camera.MakeView();
    EXPECT_EQ(object.Position(), (Vec3{10, 20, -10}));
    EXPECT_EQ(camera.orthographicSize, 100);
}

TEST_F(DrawCodecsTest, ScreenAndWorldPointsMapBothWays) {
    SceneObject& object = SceneObject::Create("Eye");
    Camera& camera = object.Add<Camera>();
    camera.targetTexture = {200, 100, ""};  // no application: the size still gives the aspect
    object.SetPosition({10, 20, -10});
    // An orthographic camera's picture spans twice its size in height, and the aspect in width.
    EXPECT_EQ(camera.ScreenToWorld({100, 50, 10}), (Vec3{10, 20, 0}));
    // The top right corner: the default size gives 5 units up from the middle, and the aspect of 2
    // gives 10 units across.
    EXPECT_EQ(camera.ScreenToWorld({200, 100, 10}), (Vec3{20, 25, 0}));

    struct Case {
        Projection projection;
        float angle;
        Rect viewport;
    };
    const Case cases[] = {
        {Projection::Orthographic, 0, {{0, 0}, {1, 1}}},
        {Projection::Orthographic, 30, {{0.5f, 0}, {1, 0.5f}}},
        {Projection::Perspective, 0, {{0, 0}, {1, 1}}},
        {Projection::Perspective, -75, {{0.25f, 0.25f}, {0.75f, 1}}},
    };
    for (const Case& c : cases) {
        camera.projection = c.projection;
        camera.viewport = c.viewport;
        object.SetAngle(c.angle);
        const Vec3 world{13, 18, 0};
        // The screen point carries its depth in z, which the way back needs to find the same world
        // point under perspective.
        const Vec3 screen = camera.WorldToScreen(world);
        // Turning the camera or narrowing its viewport does not change the depth.
        EXPECT_NEAR(screen.z, 10, 1e-4f);
        const Vec3 back = camera.ScreenToWorld(screen);
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
    }
    // With a 90 degree field of view, the top edge at distance 10 is 10 units above the middle.
    camera.projection = Projection::Perspective;
    camera.fieldOfView = 90;
    // The last case left a partial viewport and a turned camera, so both are put back before the
    // exact check.
    camera.viewport = {{0, 0}, {1, 1}};
    object.SetAngle(0);
    // Half of 90 degrees has a tangent of 1, so the edge is 10 above the camera's y of 20.
    EXPECT_NEAR(camera.ScreenToWorld({100, 100, 10}).y, 30, 1e-4f);
}

}  // namespace
}  // namespace kelto
