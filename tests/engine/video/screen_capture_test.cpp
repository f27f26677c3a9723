#include "engine/video/screen_capture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "support/headless_app.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

constexpr int Side = 64;

using Pixel = std::array<int, 4>;

Pixel At(const Image& picture, int x, int y) {
    const std::uint8_t* p = picture.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// The window is filmed the right way up, at the size asked, and opaque even where the drawing left it clear.
TEST(ScreenCapture, FilmsTheWindowScaledDownTheRightWayUpAndOpaque) {
    testing::TemporaryFolder data;
    auto app = testing::HeadlessApp(Side, data.Path().string());
    ASSERT_TRUE(app->Boot("Boot"));
    Image white = Image::Blank(4, 4);
    std::fill(white.pixels.begin(), white.pixels.end(), std::uint8_t{255});
    app->Sprites().Add("test/white", Sprite::FromImage(white, 4, {0.5f, 0.5f}, false));
    World::Clear();

    // A clear background, red along the top and half-clear green along the bottom: 8 pixels to a unit.
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetPosition({0, 0, -10});
    Camera& camera = eye.Add<Camera>();
    camera.orthographicSize = 4;
    camera.backgroundColor = Color{0, 0, 0, 0};
    for (auto [name, y, color] : {std::tuple{"Top", 3.f, Color{1, 0, 0, 1}}, {"Bottom", -3.f, Color{0, 1, 0, 0.5f}}}) {
        SceneObject& band = SceneObject::Create(name);
        band.SetPosition({0, y, 0});
        auto& renderer = band.Add<SpriteRenderer>();
        renderer.sprite = *app->Sprites().Find("test/white");
        renderer.color = color;
        renderer.size = Vec2{8, 2};
    }

    std::vector<Image> pictures;
    ScreenCapture::Start(Side / 2, Side / 2, 60, [&](Image picture) { pictures.push_back(std::move(picture)); });
    for (int frame = 0; frame < 4; ++frame) World::Frame(Application::FrameSeconds);
    ScreenCapture::Stop();

    // Each picture is handed on at the next one's filming.
    ASSERT_GE(pictures.size(), 2u);
    const Image& picture = pictures.back();
    ASSERT_EQ(picture.width, Side / 2);
    ASSERT_EQ(picture.height, Side / 2);
    ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(Side / 2 * Side / 2 * 4));
    EXPECT_EQ(At(picture, 16, 2), (Pixel{255, 0, 0, 255}));  // the top rows
    EXPECT_EQ(At(picture, 16, 16), (Pixel{0, 0, 0, 255}));  // the clear middle, made opaque
    const Pixel bottom = At(picture, 16, 29);
    EXPECT_EQ(bottom[0], 0);
    EXPECT_NEAR(bottom[1], 128, 2);  // premultiplied half green over nothing
    EXPECT_EQ(bottom[3], 255);
    app.reset();
    EXPECT_TRUE(Log::TakeFaults().empty());
}

}  // namespace
}  // namespace kelto
