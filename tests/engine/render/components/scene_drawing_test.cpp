#include "engine/render/components/scene_drawing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/base/log.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/components/terrain.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/window.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "support/headless_app.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

constexpr int Side = 64;
constexpr float PixelsPerUnit = 8;  // the test scene's camera in a picture of `Side`
constexpr int HiddenLayer = 8;

using Pixel = std::array<int, 3>;

/// 8 pixels to a unit in a picture of 64 by 64: x and y from -4 to 4. Its sprite exists only while the test runs,
/// so it is no scene of the test content, which the content check reads without the game running.
constexpr std::string_view TestScene = R"(
Camera:
  at: [0, 0, -10]
  Camera: {orthographicSize: 4, backgroundColor: "#3050a0", cullingMask: [Default]}
Green:
  at: [1, 0]
  SpriteRenderer: {sprite: test/white, color: "#00ff00", size: [2, 2], sortingOrder: 1}
Red:
  at: [-1, 0]
  SpriteRenderer: {sprite: test/white, color: "#ff0000", size: [4, 2]}
Under:
  at: [-1, 0]
  SpriteRenderer: {sprite: test/white, size: [1, 1], sortingLayer: Back, sortingOrder: 10}
Hidden:
  at: [0, 2.5]
  layer: Hidden
  SpriteRenderer: {sprite: test/white, color: "#ffff00", size: [2, 1]}
)";

void BuildTestScene() {
    const ContentNode scene = ContentNode::Parse(TestScene, "drawing_test.yaml");
    for (const auto& [name, node] : scene.fields) Assets::Build(node, name);
}

Image White(int side) {
    Image image = Image::Blank(side, side);
    std::fill(image.pixels.begin(), image.pixels.end(), std::uint8_t{255});
    return image;
}

/// The colour at a world point of the test scene's camera, from the picture whose rows start at the top.
Pixel At(const Image& picture, Vec2 world) {
    const int x = static_cast<int>(Side / 2 + world.x * PixelsPerUnit);
    const int y = static_cast<int>(Side / 2 - world.y * PixelsPerUnit);
    const std::uint8_t* p = picture.At(x, y);
    return {p[0], p[1], p[2]};
}

class SceneDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = testing::HeadlessApp(Side, data.Path().string());
        ASSERT_TRUE(app->Boot("Boot"));
        Assets::SetContentFolder("test-content");
        Layers::Define(HiddenLayer, "Hidden");
        app->Sprites().Add("test/white", Sprite::FromImage(White(4), 4, {0.5f, 0.5f}, false));
    }
    void TearDown() override {
        app.reset();
        EXPECT_TRUE(Log::TakeFaults().empty());
    }

    testing::TemporaryFolder data;
    std::unique_ptr<Application> app;
};

// An application that ends takes its work out of the world's frames: the next one in the same program loads and
// draws as the first did, once, with nothing of the first left running.
TEST_F(SceneDrawingTest, ASecondApplicationInOneProgramDrawsAsTheFirstDid) {
    app.reset();
    app = testing::HeadlessApp(Side, data.Path().string());
    ASSERT_TRUE(app->Boot("Boot"));
    Assets::SetContentFolder("test-content");
    Layers::Define(HiddenLayer, "Hidden");
    app->Sprites().Add("test/white", Sprite::FromImage(White(4), 4, {0.5f, 0.5f}, false));
    BuildTestScene();
    World::Frame(Application::FrameSeconds);
    const Image picture = app->GetWindow()->ReadPixels();
    EXPECT_EQ(At(picture, {-2.5f, 0.5f}), (Pixel{255, 0, 0}));
    EXPECT_EQ(At(picture, {3.5f, 3.5f}), (Pixel{0x30, 0x50, 0xa0}));
}

TEST_F(SceneDrawingTest, ACameraDrawsSpritesInSortedOrderAndLeavesOutLayersItDoesNotSee) {
    BuildTestScene();
    World::Frame(Application::FrameSeconds);
    const Image picture = app->GetWindow()->ReadPixels();

    const Pixel background{0x30, 0x50, 0xa0}, red{255, 0, 0}, green{0, 255, 0};
    EXPECT_EQ(At(picture, {-2.5f, 0.5f}), red);
    EXPECT_EQ(At(picture, {1.5f, -0.5f}), green);
    // Green sorts over Red by its order although it comes first; Under's higher order is in a lower layer.
    EXPECT_EQ(At(picture, {0.5f, 0.5f}), green);
    EXPECT_EQ(At(picture, {-1.1f, 0.1f}), red);
    // The camera does not see the Hidden layer.
    EXPECT_EQ(At(picture, {0.1f, 2.6f}), background);
    EXPECT_EQ(At(picture, {3.5f, 3.5f}), background);

    // Disabled renderers and inactive objects draw nothing either.
    World::Find("Green")->Get<SpriteRenderer>()->SetEnabled(false);
    World::Find("Red")->SetActive(false);
    World::Frame(Application::FrameSeconds);
    const Image after = app->GetWindow()->ReadPixels();
    EXPECT_EQ(At(after, {1.5f, -0.5f}), background);
    EXPECT_EQ(At(after, {-2.5f, 0.5f}), background);
    EXPECT_EQ(At(after, {-1.1f, 0.1f}), (Pixel{255, 255, 255}));
}

// Cameras draw by depth, those of one depth in the scene's order, each over the window's picture so far: here each
// clears to its own colour, so the last to draw is the one seen.
TEST_F(SceneDrawingTest, CamerasDrawByDepthThenInTheScenesOrder) {
    struct Case {
        const char* name;
        float depths[3];
        bool enabled[3];
        int seen;
    };
    const Case cases[] = {
        {"the deepest last", {2, 1, 0}, {true, true, true}, 0},
        {"one depth: the last in the scene", {0, 0, 0}, {true, true, true}, 2},
        {"a tie behind a deeper one", {1, 1, 0}, {true, true, true}, 1},
        {"the last disabled", {0, 0, 0}, {true, true, false}, 1},
    };
    const Pixel colours[3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (const Case& c : cases) {
        // Under a parent each, so that the scene's order is not the order of making.
        SceneObject& holder = SceneObject::Create("Holder");
        Camera* cameras[3];
        for (int i = 2; i >= 0; --i) {
            SceneObject& eye = SceneObject::Create("Eye", &SceneObject::Create("Arm", &holder));
            eye.Parent()->SetSiblingIndex(0);
            eye.SetPosition({0, 0, -10});
            cameras[i] = &eye.Add<Camera>();
            cameras[i]->backgroundColor = Color{colours[i][0] / 255.f, colours[i][1] / 255.f, colours[i][2] / 255.f, 1};
        }
        for (int i = 0; i < 3; ++i) {
            cameras[i]->depth = c.depths[i];
            cameras[i]->SetEnabled(c.enabled[i]);
        }
        World::Frame(Application::FrameSeconds);
        EXPECT_EQ(At(app->GetWindow()->ReadPixels(), {0, 0}), colours[c.seen]) << c.name;
        SceneObject::DestroyImmediately(holder);
    }
}

// Pictures of one layer and order draw in the scene's order, which drawing keeps from frame to frame: it follows a
// new place among siblings, a new parent and a new picture at once.
TEST_F(SceneDrawingTest, PicturesThatSortAlikeDrawInTheScenesOrderAsItChanges) {
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetPosition({0, 0, -10});
    eye.Add<Camera>().orthographicSize = 4;
    SceneObject& holder = SceneObject::Create("Holder");
    auto square = [&](const char* name, Color color, SceneObject* parent) -> SceneObject& {
        SceneObject& made = SceneObject::Create(name, parent);
        auto& renderer = made.Add<SpriteRenderer>();
        renderer.sprite = *app->Sprites().Find("test/white");
        renderer.color = color;
        renderer.size = Vec2{2, 2};
        return made;
    };
    SceneObject& red = square("Red", {1, 0, 0, 1}, &holder);
    SceneObject& green = square("Green", {0, 1, 0, 1}, &holder);
    const auto seen = [&] {
        World::Frame(Application::FrameSeconds);
        return At(app->GetWindow()->ReadPixels(), {0, 0});
    };
    EXPECT_EQ(seen(), (Pixel{0, 255, 0})) << "the later sibling over the earlier";
    green.SetSiblingIndex(0);
    EXPECT_EQ(seen(), (Pixel{255, 0, 0})) << "after the siblings swap places";
    SceneObject& later = SceneObject::Create("Later");
    green.SetParent(&later);
    EXPECT_EQ(seen(), (Pixel{0, 255, 0})) << "under a root that comes later";
    square("Blue", {0, 0, 1, 1}, &later);
    EXPECT_EQ(seen(), (Pixel{0, 0, 255})) << "a new picture after it";
    later.SetActive(false);
    EXPECT_EQ(seen(), (Pixel{255, 0, 0})) << "their root switched off";
    SceneObject::DestroyImmediately(red);
    EXPECT_EQ(At(app->GetWindow()->ReadPixels(), {0, 0}), (Pixel{255, 0, 0}));
    World::Frame(Application::FrameSeconds);
    EXPECT_NE(At(app->GetWindow()->ReadPixels(), {0, 0}), (Pixel{255, 0, 0})) << "the last one destroyed";
}

TEST_F(SceneDrawingTest, ACameraWithATargetTextureDrawsIntoItAndNotTheWindow) {
    BuildTestScene();
    SceneObject& other = SceneObject::Create("Minimap");
    Camera& minimap = other.Add<Camera>();
    minimap.targetTexture = {16, 16, "views/minimap"};
    minimap.backgroundColor = colors::Black;
    minimap.depth = 1;
    other.SetPosition({0, 0, -10});
    World::Frame(Application::FrameSeconds);

    RenderTexture* target = minimap.Target();
    ASSERT_NE(target, nullptr);
    const Image small = target->ReadPixels();
    const std::uint8_t* middle = small.At(10, 8);  // world (1.5, 0): half the height, 5 units, over 8 pixels
    EXPECT_EQ((Pixel{middle[0], middle[1], middle[2]}), (Pixel{0, 255, 0}));
    const std::uint8_t* corner = small.At(0, 0);
    EXPECT_EQ((Pixel{corner[0], corner[1], corner[2]}), (Pixel{0, 0, 0}));
    ASSERT_NE(app->Sprites().Find("views/minimap"), nullptr);
    // The window still shows the main camera's picture.
    EXPECT_EQ(At(app->GetWindow()->ReadPixels(), {3.5f, 3.5f}), (Pixel{0x30, 0x50, 0xa0}));
}

// A camera filming into a texture that nothing shows waits after its first picture; one that does not clear adds
// to its picture frame after frame, and keeps drawing.
TEST_F(SceneDrawingTest, ACameraIntoAnUnseenTextureWaitsUnlessItBuildsItsPictureOverFrames) {
    BuildTestScene();
    World::Frame(Application::FrameSeconds);
    const int windowViews = app->GetRenderer()->Stats().views;
    for (const auto& [name, clear] : {std::pair{"Waits", CameraClear::Color}, {"Builds", CameraClear::Nothing}}) {
        SceneObject& owner = SceneObject::Create(name);
        Camera& camera = owner.Add<Camera>();
        camera.targetTexture = {16, 16, std::string("views/") + name};
        camera.clearFlags = clear;
        camera.depth = -1;
        owner.SetPosition({0, 0, -10});
    }
    World::Frame(Application::FrameSeconds);
    EXPECT_EQ(app->GetRenderer()->Stats().views, windowViews + 2) << "each camera draws its first picture";
    World::Frame(Application::FrameSeconds);
    EXPECT_EQ(app->GetRenderer()->Stats().views, windowViews + 1) << "only the one that builds its picture";
}

TEST_F(SceneDrawingTest, TheDrawTransformSourcePlacesWhatIsDrawn) {
    BuildTestScene();
    // As physics will: draws Green two units lower than its transform says.
    SceneDrawing::SetDrawTransformSource([](const SceneObject& object) {
        Matrix world = object.LocalToWorld();
        if (object.Name() == "Green") world.origin.y -= 2;
        return world;
    });
    World::Frame(Application::FrameSeconds);
    SceneDrawing::SetDrawTransformSource(nullptr);
    const Image picture = app->GetWindow()->ReadPixels();
    EXPECT_EQ(At(picture, {1.5f, -2.5f}), (Pixel{0, 255, 0}));
    EXPECT_EQ(At(picture, {1.5f, 0.5f}), (Pixel{0x30, 0x50, 0xa0}));
}

TEST_F(SceneDrawingTest, AParticleSystemIsOneMeshAndALineShows) {
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetPosition({0, 0, -10});
    eye.Add<Camera>().orthographicSize = 4;
    SceneObject& sparks = SceneObject::Create("Sparks");
    ParticleSystem& system = sparks.Add<ParticleSystem>();
    system.playOnAwake = false;
    system.shape.shape = ParticleShape::Circle;
    system.shape.radius = 3;
    system.startSpeed = {0, 0};
    system.startSize = {0.5f, 0.5f};
    system.Emit(200);
    SceneObject& line = SceneObject::Create("Line");
    line.SetLayer(0);
    LineRenderer& stroke = line.Add<LineRenderer>();
    stroke.points = {{-3.5f, -3.5f}, {3.5f, -3.5f}};
    stroke.width = 0.5f;
    stroke.color = {1, 0, 0, 1};
    World::Frame(Application::FrameSeconds);

    const FrameStats& stats = app->GetRenderer()->Stats();
    EXPECT_EQ(stats.items, 2);      // 200 particles are one item
    EXPECT_EQ(stats.drawCalls, 2);  // drawn as round dots, apart from the untextured line
    EXPECT_EQ(stats.vertices,
              200 * 4 + static_cast<int>(Mesh::Line(stroke.points, 0.5f, stroke.color).vertices.size()));
    EXPECT_EQ(At(app->GetWindow()->ReadPixels(), {0, -3.5f}), (Pixel{255, 0, 0}));
}

TEST_F(SceneDrawingTest, GroundThatMeetsMoreOfItselfAtASeamShowsNoLineThere) {
    // Two blocks end to end, each 3 wide and 7 high, with and without the join named as a seam; the surface band
    // covers their upper half.
    for (const bool seamed : {false, true}) {
        const std::string seams = seamed ? ", seams: [0]" : "";
        const ContentNode scene = ContentNode::Parse(
            "Eye: {at: [0, 0, -10], Camera: {orthographicSize: 4, backgroundColor: \"#ffffff\"}}\n"
            "Left: {Terrain: {outline: [[-3, 3.5], [0, 3.5], [0, -3.5], [-3, -3.5]]" + seams + "}}\n"
            "Right: {Terrain: {outline: [[0, 3.5], [3, 3.5], [3, -3.5], [0, -3.5]]" + seams + "}}\n",
            "seams_test.yaml");
        for (const auto& [name, node] : scene.fields) Assets::Build(node, name);
        World::Frame(Application::FrameSeconds);
        const Image picture = app->GetWindow()->ReadPixels();
        const TerrainStyle plain;
        const auto pixel = [](Color c) {
            return Pixel{static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                         static_cast<int>(std::lround(c.b * 255))};
        };
        EXPECT_EQ(At(picture, {0.05f, -2.5f}), pixel(seamed ? plain.fill : plain.ink)) << seamed;
        EXPECT_EQ(At(picture, {-2.95f, -2.5f}), pixel(plain.ink)) << "the far ends keep their ink";
        EXPECT_EQ(At(picture, {2.95f, -2.5f}), pixel(plain.ink));
        for (const char* name : {"Eye", "Left", "Right"}) SceneObject::Destroy(*World::Find(name));
        World::Frame(Application::FrameSeconds);
    }
}

TEST_F(SceneDrawingTest, GroundMeetingItselfAtASeamDrawsItsBandWholeAcrossItWhicheverIsDrawnLast) {
    // Two blocks end to end at a seam, in both orders of drawing: every layer of the surface band runs on across
    // the join as it does away from it, with no notch where the pieces' band ends meet.
    for (const bool leftFirst : {true, false}) {
        const std::string left = "Left: {Terrain: {outline: [[-3, 3.5], [0, 3.5], [0, -3.5], [-3, -3.5]], seams: [0]}}\n";
        const std::string right = "Right: {Terrain: {outline: [[0, 3.5], [3, 3.5], [3, -3.5], [0, -3.5]], seams: [0]}}\n";
        const ContentNode scene = ContentNode::Parse(
            "Eye: {at: [0, 0, -10], Camera: {orthographicSize: 4, backgroundColor: \"#ffffff\"}}\n" +
                (leftFirst ? left + right : right + left),
            "seam_band_test.yaml");
        for (const auto& [name, node] : scene.fields) Assets::Build(node, name);
        World::Frame(Application::FrameSeconds);
        const Image picture = app->GetWindow()->ReadPixels();
        int notched = 0;
        for (float y = 0.6f; y < 3.45f; y += 0.1f)
            for (float x = -1.6f; x <= 1.6f; x += 0.1f)
                if (!(At(picture, {x, y}) == At(picture, {-2.2f, y}))) ++notched;
        EXPECT_EQ(notched, 0) << (leftFirst ? "left" : "right") << " drawn first";
        for (const char* name : {"Eye", "Left", "Right"}) SceneObject::Destroy(*World::Find(name));
        World::Frame(Application::FrameSeconds);
    }
}

}  // namespace
}  // namespace kelto
