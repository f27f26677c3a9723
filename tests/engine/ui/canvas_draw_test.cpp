#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/ui_stage.h"

namespace kelto {
namespace {

/// The colour at a point of the canvas, from the window's picture (rows from the top).
std::array<int, 3> PixelAt(const kelto::Image& picture, Vec2 units, float scale) {
    const int x = static_cast<int>(units.x * scale);
    const int y = picture.height - 1 - static_cast<int>(units.y * scale);
    const std::uint8_t* p = picture.At(x, y);
    return {p[0], p[1], p[2]};
}

/// A headless window that draws, 908 x 510 pixels: two a unit of the reference canvas.
ApplicationOptions DrawingOptions() {
    ApplicationOptions options;
    options.width = 908;
    options.height = 510;
    options.headless = true;
    options.silent = true;
    options.simulated = true;
    return options;
}

/// A booted game drawing into that window, and canvases built into it from content.
class CanvasDraw : public testing::Test {
protected:
    void SetUp() override {
        if (!app.Boot("Boot")) GTEST_SKIP() << "no display for drawing";
        Log::TakeFaults();
    }

    /// Builds the canvas that `yaml` describes into the scene.
    static SceneObject& Build(std::string_view yaml, std::string_view file = "screen.yaml") {
        return Assets::Build(ContentNode::Parse(yaml, std::string(file)), "Screen");
    }

    Application app{DrawingOptions()};
};

TEST_F(CanvasDraw, CanvasesDrawInCanvasUnitsOverTheWorld) {
    Build(R"(
Canvas: {}
children:
  Red:
    RectTransform: {anchorMin: [0, 0], anchorMax: [0.5, 1], sizeDelta: [0, 0], pivot: [0, 0]}
    Image: {color: '#ff0000'}
  Faded:
    RectTransform: {anchorMin: [0.5, 0], anchorMax: [1, 1], sizeDelta: [0, 0], pivot: [0, 0]}
    CanvasGroup: {alpha: 0}
    Image: {color: '#0000ff'}
  Green:
    RectTransform: {anchorMin: [0.75, 0.75], anchorMax: [0.75, 0.75], sizeDelta: [20, 20]}
    Image: {color: '#00ff00'}
  ShapeMask:
    RectTransform: {anchoredPosition: [100, -80], sizeDelta: [40, 40]}
    Image: {}
    Mask: {showMaskGraphic: false}
    children:
      Wide: {RectTransform: {sizeDelta: [120, 20]}, Image: {color: '#ffff00'}}
  RectangleMask:
    RectTransform: {anchoredPosition: [100, 80], sizeDelta: [40, 40]}
    RectMask2D: {}
    children:
      Wide: {RectTransform: {sizeDelta: [120, 20]}, Image: {color: '#ffff00'}}
  Label:
    RectTransform: {anchoredPosition: [-150, 0], sizeDelta: [100, 40]}
    Text: {text: KELTO, font: Heading, size: 30, horizontal: Center, vertical: Middle, outlineWidth: 1}
  Cramped:
    RectTransform: {anchoredPosition: [-150, 60], sizeDelta: [40, 12]}
    Text: {text: Супер-футбол, size: 12, wrap: false, bestFit: true, minSize: 10, maxSize: 12}
)");
    World::Frame(Application::FrameSeconds);
    const kelto::Image picture = app.GetWindow()->ReadPixels();
    const float scale = 2;  // 908 x 510 pixels for 454 x 255 units
    EXPECT_EQ(PixelAt(picture, {100, 100}, scale), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(PixelAt(picture, {0.75f * 454, 0.75f * 255}, scale), (std::array<int, 3>{0, 255, 0}));
    EXPECT_NE(PixelAt(picture, {300, 50}, scale)[2], 255);  // a group faded out shows nothing
    // Masks show their children inside them only.
    for (float y : {127.5f - 80, 127.5f + 80}) {
        EXPECT_EQ(PixelAt(picture, {327, y}, scale), (std::array<int, 3>{255, 255, 0})) << y;
        EXPECT_NE(PixelAt(picture, {327 + 40, y}, scale), (std::array<int, 3>{255, 255, 0})) << y;
    }
    // The label writes over the red, somewhere in its rectangle.
    int written = 0;
    for (float x = 32; x < 122; x += 1)
        if (PixelAt(picture, {x, 127.5f}, scale) != std::array<int, 3>{255, 0, 0}) ++written;
    EXPECT_GT(written, 10);
    // A text that does not fit even at its smallest size says so, for the driver and the log.
    EXPECT_FALSE(World::FindByPathEnding("Label")->Get<Text>()->Overflows());
    EXPECT_TRUE(World::FindByPathEnding("Cramped")->Get<Text>()->Overflows());
    EXPECT_TRUE(Log::TakeFaults().empty());
}

// A text that does not fit is told in the log once it has kept its rectangle for a frame, and once only; one in a
// panel popping in, too small only on its way to its size, is not.
TEST_F(CanvasDraw, TellsOfATextThatDoesNotFitOnceItsRectangleSettles) {
    Build(R"(
Canvas: {}
children:
  Cramped:
    RectTransform: {anchoredPosition: [-150, 60], sizeDelta: [40, 12]}
    Text: {text: Much too long a label, size: 12, wrap: false}
  Growing:
    RectTransform: {anchoredPosition: [100, 0], sizeDelta: [4, 4]}
    Text: {text: Opening, size: 12, wrap: false}
)");
    auto* growing = World::FindByPathEnding("Growing")->Get<RectTransform>();
    testing::internal::CaptureStderr();
    for (float size = 4; size <= 200; size *= 2) {
        growing->sizeDelta = {size, size / 4};
        World::Frame(Application::FrameSeconds);
    }
    for (int frame = 0; frame < 3; ++frame) World::Frame(Application::FrameSeconds);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(World::FindByPathEnding("Growing")->Get<Text>()->Overflows());
    EXPECT_EQ(told.find("Opening"), std::string::npos) << told;
    const std::size_t first = told.find("\"Much too long a label\" runs out of");
    EXPECT_NE(first, std::string::npos) << told;
    EXPECT_EQ(told.find("Much too long", first + 2), std::string::npos) << told;  // past this line's own
}

// An offscreen canvas never shows in the window; its picture is laid out and drawn a pixel a unit at the size
// asked, transparent where nothing is.
TEST_F(CanvasDraw, AnOffscreenCanvasDrawsOnlyIntoItsPicture) {
    SceneObject& root = Build(R"(
Canvas: {offscreen: true}
children:
  Red:
    RectTransform: {anchoredPosition: [-156, 0], sizeDelta: [300, 300]}
    Image: {color: '#ff0000'}
  Top:
    RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], sizeDelta: [40, 20]}
    Image: {color: '#00ff00'}
)",
                              "picture.yaml");
    World::Frame(Application::FrameSeconds);
    const kelto::Image window = app.GetWindow()->ReadPixels();
    for (int y = 0; y < window.height; y += 17)
        for (int x = 0; x < window.width; x += 17)
            ASSERT_NE(PixelAt(window, {x / 2.f, y / 2.f}, 2), (std::array<int, 3>{255, 0, 0})) << x << ", " << y;

    const std::optional<kelto::Image> picture = root.Get<Canvas>()->Snapshot(612, 300);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 612);
    ASSERT_EQ(picture->height, 300);
    auto at = [&](int x, int y) {  // rows from the top
        const std::uint8_t* p = picture->At(x, y);
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(100, 150), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(at(305, 10), (std::array<int, 4>{0, 255, 0, 255})) << "the top is the picture's first row";
    EXPECT_EQ(at(305, 30), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(at(500, 150), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(Build("Canvas: {}", "plain.yaml").Get<Canvas>()->Snapshot(8, 8))
        << "a canvas of the window has no picture of its own";
    EXPECT_TRUE(Log::TakeFaults().empty());
}

}  // namespace
}  // namespace kelto
