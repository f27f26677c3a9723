#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/fonts.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/render/window.h"

namespace kelto {
namespace {

constexpr int Side = 64;
constexpr float PixelsPerUnit = 8;  // with the default view below

using Pixel = std::array<int, 4>;

const Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

Image Solid(int width, int height, Color color) {
    Image image = Image::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.At(x, y);
            p[0] = static_cast<std::uint8_t>(color.r * 255);
            p[1] = static_cast<std::uint8_t>(color.g * 255);
            p[2] = static_cast<std::uint8_t>(color.b * 255);
            p[3] = static_cast<std::uint8_t>(color.a * 255);
        }
    }
    return image;
}

// A sprite group "set" in a fresh folder of that name: one 4x4 page a sprite, each page of its sprite's colour, the
// pages named set-0.png, set-1.png, ... in order.
std::filesystem::path PageSet(const std::string& name, const std::vector<std::pair<std::string, Color>>& sprites) {
    const std::filesystem::path folder = testing::TempDir() + "/" + name;
    std::filesystem::create_directories(folder);
    std::string pages, entries;
    for (std::size_t page = 0; page < sprites.size(); ++page) {
        const std::string file = "set-" + std::to_string(page) + ".png";
        EXPECT_TRUE(Solid(4, 4, sprites[page].second).WritePng((folder / file).string(), false));
        pages += (page ? ", \"" : "\"") + file + "\"";
        entries += (page ? ", \"" : "\"") + sprites[page].first + "\": {\"page\": " + std::to_string(page) +
                   R"(, "x": 0, "y": 0, "w": 4, "h": 4, "size": [2, 2]})";
    }
    std::ofstream(folder / "set.json") << "{\"pages\": [" << pages << "], \"sprites\": {" << entries << "}}";
    return folder;
}

Matrix Placed(Vec3 position, float degrees = 0) {
    return Matrix::Compose(position, Quat::FromAngle(degrees), Vec3::All(1));
}

class RendererTest : public testing::Test {
protected:
    void SetUp() override {
        window = Window::Open({.width = Side, .height = Side, .headless = true});
        ASSERT_TRUE(window);
        renderer = std::make_unique<Renderer>(*window);
        view.size = Side / PixelsPerUnit / 2;
        view.background = Blue;
    }
    void TearDown() override { EXPECT_TRUE(Log::TakeFaults().empty()); }

    // A sprite of one colour, `units` wide and high, with exact pixels.
    Sprite Square(Color color, float units = 2) {
        return Sprite::FromImage(Solid(4, 4, color), 4 / units, {0.5f, 0.5f}, false);
    }

    Image Draw(const DrawList& list) {
        renderer->BeginFrame();
        renderer->Draw(view, list);
        return window->ReadPixels();
    }

    // The pixel under a world point, for the default view.
    static Pixel PixelAt(const Image& image, Vec2 world) {
        int x = static_cast<int>(std::floor(Side / 2 + world.x * PixelsPerUnit));
        int y = static_cast<int>(std::floor(Side / 2 - world.y * PixelsPerUnit));
        const std::uint8_t* p = image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
        return {p[0], p[1], p[2], p[3]};
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    View view;
};

const Pixel RedPixel{255, 0, 0, 255}, GreenPixel{0, 255, 0, 255}, BluePixel{0, 0, 255, 255};

TEST_F(RendererTest, DrawsASpriteWhereItIsAndNowhereElse) {
    DrawList list;
    list.Add(SpriteDraw{{.transform = Placed({-2, 1})}, Square(Red)});
    Image image = Draw(list);
    EXPECT_EQ(PixelAt(image, {-2, 1}), RedPixel);
    EXPECT_EQ(PixelAt(image, {-1.1f, 1.9f}), RedPixel);
    EXPECT_EQ(PixelAt(image, {-0.9f, 1}), BluePixel);
    EXPECT_EQ(PixelAt(image, {2, -1}), BluePixel);

    std::string path = testing::TempDir() + "/shot.png";
    ASSERT_TRUE(window->Screenshot(path));
    Image shot = Image::Load(path);
    ASSERT_EQ(shot.width, Side);
    EXPECT_EQ(PixelAt(shot, {-2, 1}), RedPixel);
    EXPECT_EQ(PixelAt(shot, {2, -1}), BluePixel);
}

// Items of one texture go out in one call. Items of two in turn take a call each while each touches the one before;
// apart, they are drawn texture by texture, as no pixel can tell the order.
TEST_F(RendererTest, TwoThousandSpritesOfOneAtlasAreOneDrawCall) {
    Sprite red = Square(Red, 0.25f), green = Square(Green, 0.25f);
    struct Case {
        const char* name;
        bool twoTextures;
        bool sortedApart;
        bool spread;  // on a grid with room between them, unturned, instead of crossing their neighbours
        int drawCalls;
    };
    const Case cases[] = {
        {"one atlas", false, false, false, 1},
        {"two textures, alternating", true, false, false, 2000},
        {"two textures, ordered apart", true, true, false, 2},
        {"two textures, alternating, spread out", true, false, true, 2},
    };
    for (const Case& c : cases) {
        DrawList list;
        const int count = c.spread ? 256 : 2000;
        for (int i = 0; i < count; ++i) {
            bool second = c.twoTextures && i % 2 == 1;
            Vec3 where;
            float degrees = 0;
            if (c.spread) {
                where = {static_cast<float>(i % 16) / 2 - 3.75f, static_cast<float>(i / 16) / 2 - 3.75f};
            } else {
                // Row by row, every other one backwards, so that each sprite crosses the one before it.
                const int row = i / 40, column = row % 2 == 0 ? i % 40 : 39 - i % 40;
                where = {static_cast<float>(column) / 10 - 2, static_cast<float>(row) / 10 - 2.5f};
                degrees = static_cast<float>(i);
            }
            list.Add(SpriteDraw{{.transform = Placed(where, degrees), .orderInLayer = c.sortedApart && second},
                                second ? green : red});
        }
        auto started = std::chrono::steady_clock::now();
        Image image = Draw(list);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(renderer->Stats().drawCalls, c.drawCalls) << c.name;
        EXPECT_EQ(renderer->Stats().vertices, 4 * count) << c.name;
        if (c.spread) {
            EXPECT_EQ(PixelAt(image, {-3.75f, -3.75f}), RedPixel) << c.name;
            EXPECT_EQ(PixelAt(image, {-3.25f, -3.75f}), GreenPixel) << c.name;
        } else {
            EXPECT_EQ(PixelAt(image, {3.5f, 3.5f}), BluePixel) << c.name;
        }
        std::printf("%s: %d draw calls, %.2f ms with the read-back\n", c.name, renderer->Stats().drawCalls, ms);
    }
}

// Drawn texture by texture where they do not touch, items that do still show in the order given.
TEST_F(RendererTest, ItemsThatTouchKeepTheirOrderAcrossTextures) {
    const Sprite red = Square(Red, 2), green = Square(Green, 2);
    DrawList list;
    // A row of red, green over its right half and red again over the green's right half, then a red and a green
    // apart from it all: those two join the batches of their colours, but the second red of the row may not go
    // before the green it covers.
    list.Add(SpriteDraw{{.transform = Placed({-2, 2})}, red});
    list.Add(SpriteDraw{{.transform = Placed({-1, 2}), .orderInLayer = 1}, green});
    list.Add(SpriteDraw{{.transform = Placed({0, 2}), .orderInLayer = 2}, red});
    list.Add(SpriteDraw{{.transform = Placed({-2, -2}), .orderInLayer = 3}, red});
    list.Add(SpriteDraw{{.transform = Placed({2, -2}), .orderInLayer = 4}, green});
    const Image image = Draw(list);
    EXPECT_EQ(renderer->Stats().drawCalls, 3);
    EXPECT_EQ(PixelAt(image, {-2.6f, 2}), RedPixel);
    EXPECT_EQ(PixelAt(image, {-1.4f, 2}), GreenPixel);
    EXPECT_EQ(PixelAt(image, {-0.6f, 2}), RedPixel);
    EXPECT_EQ(PixelAt(image, {-2, -2}), RedPixel);
    EXPECT_EQ(PixelAt(image, {2, -2}), GreenPixel);
}

TEST_F(RendererTest, BlendsPremultipliedAndAdditively) {
    struct Case {
        Color color;
        BlendMode blend;
        Pixel expected;
    };
    const Case cases[] = {
        {Red, BlendMode::Alpha, RedPixel},
        {Red.WithAlpha(0.5f), BlendMode::Alpha, {128, 0, 128, 255}},
        {Red, BlendMode::Additive, {255, 0, 255, 255}},
        {Color{0, 0, 0, 0}, BlendMode::Alpha, BluePixel},
    };
    // A picture marked opaque draws the same, though a full-strength one goes out without blending.
    for (bool opaque : {false, true}) {
        for (const Case& c : cases) {
            DrawList list;
            Sprite white = Square(colors::White);
            white.opaque = opaque;
            list.Add(SpriteDraw{{.blend = c.blend}, white, c.color});
            Pixel got = PixelAt(Draw(list), {0, 0});
            for (int channel = 0; channel < 4; ++channel) {
                EXPECT_NEAR(got[channel], c.expected[channel], 2)
                    << static_cast<int>(c.blend) << " alpha " << c.color.a << " opaque " << opaque;
            }
        }
    }
}

// What an opaque picture over the whole view hides is not drawn at all; anything less leaves it in.
TEST_F(RendererTest, LeavesOutWhatAnOpaquePictureOverTheWholeViewHides) {
    struct Case {
        const char* name;
        float units;  // the side of the green square over the view's 8
        float degrees;
        float alpha;
        bool opaque;
        bool maskFirst;
        int hidden;
        float tile = 0;  // units: the cover is tiled with a picture this wide and high
    };
    const Case cases[] = {
        {"over the whole view", 10, 0, 1, true, false, 1},
        {"turned, but still over every corner", 12, 30, 1, true, false, 1},
        {"turned off the corners", 10, 45, 1, true, false, 0},
        {"smaller than the view", 6, 0, 1, true, false, 0},
        {"faded", 10, 0, 0.5f, true, false, 0},
        {"with clear pixels", 10, 0, 1, false, false, 0},
        {"after a mask", 10, 0, 1, true, true, 0},
        {"tiled over the whole view", 10, 0, 1, true, false, 1, 4},
        {"tiled with too many tiles to draw", 10, 0, 1, true, false, 0, 0.1f},
    };
    for (const Case& c : cases) {
        DrawList list;
        if (c.maskFirst)
            list.Add(MaskDraw{{.transform = Placed({3, 3}), .orderInLayer = -1}, Square(colors::White, 1)});
        list.Add(SpriteDraw{{.transform = Placed({-2, 0})}, Square(Red, 2)});
        Sprite cover = Square(Green, c.tile > 0 ? c.tile : c.units);
        cover.opaque = c.opaque;
        list.Add(SpriteDraw{{.transform = Placed({0, 0}, c.degrees), .orderInLayer = 1},
                            cover,
                            colors::White.WithAlpha(c.alpha),
                            false,
                            false,
                            c.tile > 0 ? SpriteDrawMode::Tiled : SpriteDrawMode::Simple,
                            Vec2{c.units, c.units}});
        list.Add(SpriteDraw{{.transform = Placed({2, 0}), .orderInLayer = 2}, Square(Blue, 2)});
        const Image image = Draw(list);
        const bool tooMany = c.tile > 0 && c.tile < 1;
        if (tooMany) {
            EXPECT_EQ(Log::TakeFaults().size(), 1u) << c.name;
        }
        // The tiles of 4 units cover the 10 with 3 by 3, cut at the top and the right.
        const int coverQuads = tooMany ? 0 : c.tile > 0 ? 9 : 1;
        EXPECT_EQ(renderer->Stats().hidden, c.hidden) << c.name;
        EXPECT_EQ(renderer->Stats().vertices, 4 * (c.maskFirst + (c.hidden ? 0 : 1) + coverQuads + 1)) << c.name;
        EXPECT_EQ(PixelAt(image, {2, 0}), BluePixel) << c.name;
        if (c.hidden) {
            EXPECT_EQ(PixelAt(image, {-2, 0}), GreenPixel) << c.name;
        }
    }
}

// Where the opaque foot of a later picture spans the view, what came before is cut away there, and drawn above and
// below it. The picture here is clear but claims an opaque foot, so that what was cut shows as the background.
TEST_F(RendererTest, CutsAwayWhatTheOpaqueFootOfALaterPictureHides) {
    struct Case {
        const char* name;
        float width;  // units, over the view's 8
        float alpha;
        bool cut;
        bool tiled = false;
        bool raised = false;  // its foot from y -3 to 0, above the view's bottom
    };
    for (Case c : {Case{"across the view", 10, 1, true}, {"narrower than the view", 6, 1, false},
                   {"faded", 10, 0.5f, false}, {"tiled across the view", 10, 1, true, true},
                   {"across the middle of the view", 10, 1, true, false, true}}) {
        Sprite stand = Sprite::FromImage(Solid(8, 8, Color{0, 0, 0, 0}), 1, {0.5f, 0}, false);
        stand.opaqueRows = 4;  // its lower half
        DrawList list;
        // Red behind, filling the view; the stand stands below the view, its "opaque" rows reaching y -2.5. Tiled,
        // it is a row of pictures 8 units high whose foot reaches y -3.
        list.Add(SpriteDraw{{.transform = Placed({0, 0})}, Square(Red, 8)});
        list.Add(SpriteDraw{{.transform = Placed({0, c.raised ? -3.f : c.tiled ? -6.f : -10.f}), .orderInLayer = 1},
                            stand,
                            colors::White.WithAlpha(c.alpha),
                            false,
                            false,
                            c.tiled ? SpriteDrawMode::Tiled : SpriteDrawMode::Simple,
                            Vec2{c.width, c.tiled || c.raised ? 8.f : 20.f}});
        const Image image = Draw(list);
        EXPECT_EQ(PixelAt(image, {0, 2}), RedPixel) << c.name << ": above the foot";
        const float foot = c.raised ? -1.5f : -3.5f;
        EXPECT_EQ(PixelAt(image, {0, foot}), c.cut ? BluePixel : RedPixel) << c.name << ": at the foot";
        if (c.raised) {
            EXPECT_EQ(PixelAt(image, {0, -3.5f}), RedPixel) << c.name << ": below the picture";
        }
    }
}

// Items wholly outside the view give the driver nothing; an item any part of which may show is drawn whole.
TEST_F(RendererTest, LeavesOutWhatLiesWhollyOutsideTheView) {
    Fonts fonts;
    const auto text = std::make_shared<TextLayout>(
        fonts.Layout("H", TextStyle{.font = FontFace::Heading, .size = 3}, {{-1, -1}, {1, 1}}));
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{{-1, -1, 0}, {0, 0}, Red}, {{1, -1, 0}, {1, 0}, Red}, {{0, 1, 0}, {0.5f, 1}, Red}};
    mesh->indices = {0, 1, 2};
    // Its left edge on its origin, so that a mirrored one reaches left of where it stands.
    const Sprite edged = Sprite::FromImage(Solid(4, 4, Red), 2, {0, 0.5f}, false);
    View perspective{.projection = Projection::Perspective, .fieldOfView = 60, .background = Blue};
    struct Case {
        const char* name;
        DrawItem item;
        bool perspective;
        int outside;
        std::optional<Vec2> red;  // a point that shows the item
    };
    const Case cases[] = {
        {"a sprite beyond the right edge", SpriteDraw{{.transform = Placed({6, 0})}, Square(Red)}, false, 1, {}},
        {"a sprite across the right edge", SpriteDraw{{.transform = Placed({4.5f, 0})}, Square(Red)}, false, 0,
         Vec2{3.8f, 0}},
        {"a turned sprite whose corner reaches in", SpriteDraw{{.transform = Placed({5.2f, 0}, 45)}, Square(Red)},
         false, 0, Vec2{3.9f, 0}},
        {"a sprite mirrored into the view", SpriteDraw{{.transform = Placed({5.5f, 0})}, edged, colors::White, true},
         false, 0, Vec2{3.8f, 0}},
        {"the same unmirrored", SpriteDraw{{.transform = Placed({5.5f, 0})}, edged}, false, 1, {}},
        {"a mesh above the view", MeshDraw{{.transform = Placed({0, 9})}, mesh}, false, 1, {}},
        {"a mesh at the top edge", MeshDraw{{.transform = Placed({0, 4.5f})}, mesh}, false, 0, Vec2{0, 3.8f}},
        {"text below the view", TextDraw{{.transform = Placed({0, -7})}, text}, false, 1, {}},
        {"a mask left of the view", MaskDraw{{.transform = Placed({-7, 0})}, Square(colors::White)}, false, 1, {}},
        {"a sprite behind a perspective camera", SpriteDraw{{.transform = Placed({0, 0, -20})}, Square(Red)}, true,
         1, {}},
        {"a sprite before it", SpriteDraw{{.transform = Placed({0, 0, 0})}, Square(Red)}, true, 0, Vec2{0, 0}},
    };
    const View flat = view;
    for (const Case& c : cases) {
        view = c.perspective ? perspective : flat;
        DrawList list;
        list.Add(c.item);
        const Image image = Draw(list);
        EXPECT_EQ(renderer->Stats().outside, c.outside) << c.name;
        EXPECT_EQ(renderer->Stats().vertices == 0, c.outside == 1) << c.name;
        if (c.red) {
            EXPECT_EQ(PixelAt(image, *c.red), RedPixel) << c.name;
        }
    }
}

// Of an item that reaches out of the view, the triangles wholly outside it are not handed to the driver, and what
// shows is drawn as before.
TEST_F(RendererTest, SendsNoTriangleWhollyOutsideTheView) {
    auto mesh = std::make_shared<Mesh>();
    const auto triangle = [&](float x) {
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (Vec3 p : {Vec3(x - 1, -1), Vec3(x + 1, -1), Vec3(x, 1)}) mesh->vertices.push_back({p, {0, 0}, Red});
        for (std::uint32_t i = 0; i < 3; ++i) mesh->indices.push_back(base + i);
    };
    triangle(0), triangle(20), triangle(3.9f), triangle(-30);
    SpriteDraw tiled{{.transform = Placed({4, 0})}, Square(Red)};  // tiles of 2 from x = -1 to 9
    tiled.mode = SpriteDrawMode::Tiled;
    tiled.size = Vec2{10, 2};
    struct Case {
        const char* name;
        DrawItem item;
        int triangles;
        std::vector<Vec2> red;
    };
    const Case cases[] = {
        {"a mesh with triangles out to either side", MeshDraw{{}, mesh}, 2, {{0, 0}, {3.9f, -0.5f}}},
        {"tiles across the right edge", tiled, 6, {{-0.5f, 0}, {3.9f, 0}}},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.Add(c.item);
        const Image image = Draw(list);
        EXPECT_EQ(renderer->Stats().indices, c.triangles * 3) << c.name;
        for (Vec2 at : c.red) EXPECT_EQ(PixelAt(image, at), RedPixel) << c.name;
        EXPECT_EQ(PixelAt(image, {-3.5f, 3.5f}), BluePixel) << c.name;
    }
}

TEST_F(RendererTest, MasksShowItemsInsideOrOutsideAndClipsToARectangle) {
    struct Case {
        MaskInteraction mask;
        std::optional<Rect> clip;
        Pixel left, right;  // at x = -1.5 and x = 1.5
    };
    const Case cases[] = {
        {MaskInteraction::None, std::nullopt, RedPixel, RedPixel},
        {MaskInteraction::VisibleInsideMask, std::nullopt, RedPixel, BluePixel},
        {MaskInteraction::VisibleOutsideMask, std::nullopt, BluePixel, RedPixel},
        {MaskInteraction::None, Rect{{0, -4}, {4, 4}}, BluePixel, RedPixel},
    };
    for (const Case& c : cases) {
        DrawList list;
        // The mask covers the left half; it draws nothing itself.
        list.Add(MaskDraw{{.transform = Placed({-2, 0})}, Square(colors::White, 4)});
        list.Add(SpriteDraw{{.orderInLayer = 1, .mask = c.mask, .clip = c.clip}, Square(Red, 6)});
        Image image = Draw(list);
        EXPECT_EQ(PixelAt(image, {-1.5f, 0}), c.left) << static_cast<int>(c.mask);
        EXPECT_EQ(PixelAt(image, {1.5f, 0}), c.right) << static_cast<int>(c.mask);
    }
}

// A view that masks over the window keeps what the views before it drew there, and what it masked does not leak
// into a later frame whose first view cleared the stencil.
TEST_F(RendererTest, AMaskingViewOverAnotherKeepsItsPixelsAndAClearedStencil) {
    View under = view;
    under.background = Green;
    View over = view;
    over.clearColor = false;
    over.clearDepthStencil = false;
    DrawList nothing, masked;
    masked.Add(MaskDraw{{.transform = Placed({-2, 0})}, Square(colors::White, 4)});
    masked.Add(SpriteDraw{{.orderInLayer = 1, .mask = MaskInteraction::VisibleInsideMask}, Square(Red, 6)});
    renderer->BeginFrame();
    renderer->Draw(under, nothing);
    renderer->Draw(over, masked);
    Image image = window->ReadPixels();
    EXPECT_EQ(PixelAt(image, {-1.5f, 0}), RedPixel);
    EXPECT_EQ(PixelAt(image, {1.5f, 0}), GreenPixel);
    EXPECT_EQ(PixelAt(image, {-3.5f, 3.5f}), GreenPixel);

    // The next frame clears colour and stencil with a view that masks nothing; the red shows only through a mask.
    DrawList unmaskedRed;
    unmaskedRed.Add(SpriteDraw{{.orderInLayer = 1, .mask = MaskInteraction::VisibleInsideMask}, Square(Red, 6)});
    unmaskedRed.Add(MaskDraw{{.transform = Placed({6, 6}), .orderInLayer = 2}, Square(colors::White, 1)});
    renderer->BeginFrame();
    renderer->Draw(under, nothing);
    renderer->Draw(over, unmaskedRed);
    image = window->ReadPixels();
    EXPECT_EQ(PixelAt(image, {-1.5f, 0}), GreenPixel);
    EXPECT_EQ(PixelAt(image, {1.5f, 0}), GreenPixel);
}

TEST_F(RendererTest, FarFromTheOriginDrawsAsSteadilyAsAtIt) {
    Sprite sprite = Sprite::FromImage(Solid(4, 4, Red), 1.7f);  // smooth, so sub-pixel error would show at its edges
    // Out there positions come in steps of 1/64 of a unit, so the offset from the camera is one of those.
    const Vec3 offset{19 / 64.f, 45 / 64.f, 10};
    DrawList near;
    near.Add(SpriteDraw{{.transform = Placed(view.position + offset, 10)}, sprite});
    Image expected = Draw(near);
    // The stage and its camera 200,000 units out, drifting by small steps as a camera following a car does.
    for (float drift : {0.f, 0.37f, 1.01f, 5.53f}) {
        Vec3 camera{200000 + drift, -200000 + drift, -10};
        view.position = camera;
        DrawList far;
        far.Add(SpriteDraw{{.transform = Placed(camera + offset, 10)}, sprite});
        Image got = Draw(far);
        int worst = 0;
        for (std::size_t i = 0; i < got.pixels.size(); ++i)
            worst = std::max(worst, std::abs(got.pixels[i] - expected.pixels[i]));
        EXPECT_LE(worst, 1) << drift;
    }
}

TEST_F(RendererTest, FillsSlicesAndTilesSprites) {
    // A sprite with a one-unit green frame around red, to slice.
    Image framed = Solid(4, 4, Green);
    for (int y = 1; y < 3; ++y) {
        for (int x = 1; x < 3; ++x) framed.At(x, y)[1] = 0, framed.At(x, y)[0] = 255;
    }
    Sprite frame = Sprite::FromImage(framed, 1, {0.5f, 0.5f}, false);
    frame.border = {1, 1, 1, 1};
    Sprite square = Square(Red, 4);
    struct Case {
        const char* name;
        SpriteDraw draw;
        std::vector<std::pair<Vec2, Pixel>> probes;
    };
    std::vector<Case> cases{
        {"horizontal half",
         {{}, square, colors::White, false, false, SpriteDrawMode::Simple, {}, FillMethod::Horizontal, 0.5f},
         {{{-1, 0}, RedPixel}, {{1, 0}, BluePixel}}},
        {"horizontal half, mirrored",
         {{}, square, colors::White, true, false, SpriteDrawMode::Simple, {}, FillMethod::Horizontal, 0.5f},
         {{{1, 0}, RedPixel}, {{-1, 0}, BluePixel}}},
        {"vertical from the top",
         {{}, square, colors::White, false, false, SpriteDrawMode::Simple, {}, FillMethod::Vertical, 0.25f, true},
         {{{0, 1.8f}, RedPixel}, {{0, 0.5f}, BluePixel}}},
        {"radial quarter",
         {{}, square, colors::White, false, false, SpriteDrawMode::Simple, {}, FillMethod::Radial360, 0.25f},
         {{{1, 1}, RedPixel}, {{-1, 1}, BluePixel}, {{1, -1}, BluePixel}, {{-1, -1}, BluePixel}}},
        {"radial three quarters",
         {{}, square, colors::White, false, false, SpriteDrawMode::Simple, {}, FillMethod::Radial360, 0.75f},
         {{{1, 1}, RedPixel}, {{1, -1}, RedPixel}, {{-1, -1}, RedPixel}, {{-1, 1}, BluePixel}}},
        {"sliced wide",
         {{}, frame, colors::White, false, false, SpriteDrawMode::Sliced, Vec2{6, 3}},
         {{{-2.5f, 0}, GreenPixel},
          {{-1.5f, 0}, RedPixel},
          {{1.5f, 0}, RedPixel},
          {{2.7f, 0}, GreenPixel},
          {{0, 1.2f}, GreenPixel},
          {{3.2f, 0}, BluePixel}}},
        {"tiled",
         {{}, Square(Red, 1), colors::White, false, false, SpriteDrawMode::Tiled, Vec2{2.5f, 1}},
         {{{-1.2f, 0}, RedPixel}, {{1.2f, 0}, RedPixel}, {{1.3f, 0}, BluePixel}}},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.Add(c.draw);
        Image image = Draw(list);
        for (auto [where, pixel] : c.probes)
            EXPECT_EQ(PixelAt(image, where), pixel) << c.name << " at " << where.x << ", " << where.y;
    }
}

// A picture in parts draws as the whole picture does, leaving its clear stretches out; one that does not stand
// square in the view draws whole.
TEST_F(RendererTest, APictureInPartsDrawsAsTheWholePicture) {
    // 8 x 8 pixels: its left half clear, its right half green, faded to half over its top half.
    Image image = Image::Blank(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 4; x < 8; ++x) {
            std::uint8_t* p = image.At(x, y);
            p[1] = p[3] = y < 4 ? 128 : 255;
        }
    }
    const Sprite whole = Sprite::FromImage(image, 1, {0.5f, 0.5f}, false);
    Sprite inParts = whole;
    inParts.parts = std::make_shared<std::vector<SpritePart>>(std::vector<SpritePart>{
        {{{0.5f, 0.5f}, {1, 1}}, false},  // the faded top right
        {{{0.5f, 0}, {1, 0.5f}}, true},   // the opaque bottom right
    });
    struct Case {
        const char* name;
        float degrees;
        SpriteDrawMode mode;
        Vec2 size;
        int vertices;  // drawn in parts; whole, the rectangle's or each tile's four
    };
    for (const Case c : {Case{"plain", 0, SpriteDrawMode::Simple, {8, 8}, 8},
                         {"stretched", 0, SpriteDrawMode::Simple, {6, 7}, 8},
                         {"tiled, the last tiles cut", 0, SpriteDrawMode::Tiled, {14, 6}, 16},
                         {"turned", 30, SpriteDrawMode::Simple, {8, 8}, 4}}) {
        auto draw = [&](const Sprite& sprite) {
            DrawList list;
            list.Add(SpriteDraw{{.transform = Placed({0.25f, 0}, c.degrees)},
                                sprite,
                                colors::White,
                                false,
                                false,
                                c.mode,
                                c.size});
            return Draw(list);
        };
        const Image expected = draw(whole);
        const Image got = draw(inParts);
        EXPECT_EQ(renderer->Stats().vertices, c.vertices) << c.name;
        int differing = 0;
        for (std::size_t i = 0; i < got.pixels.size(); ++i) differing += got.pixels[i] != expected.pixels[i];
        EXPECT_EQ(differing, 0) << c.name;
    }
}

// A see-through flat colour over the whole window, first in the view after one that cleared it (the shade under
// the menus), is folded into what that view drew instead of blended over it: the same picture to a level, with
// one quad fewer. After a view that did not clear, or made of a texture other than one white pixel, it is drawn.
TEST_F(RendererTest, AShadeOverTheWholeWindowIsFoldedIntoTheViewUnderIt) {
    Image pixel = Image::Blank(1, 1);
    pixel.pixels = {255, 255, 255, 255};
    const Sprite white = Sprite::FromImage(pixel, 1, {0.5f, 0.5f}, false);
    const Sprite notWhite = Sprite::FromImage(Solid(2, 2, colors::White), 2, {0.5f, 0.5f}, false);
    const Color shadeColour{0.08f, 0.09f, 0.17f, 0.44f};
    auto frame = [&](const Sprite& shade, bool underCleared) {
        renderer->BeginFrame();
        DrawList under;
        under.Add(SpriteDraw{{.transform = Placed({-2, 0})}, Square(Red, 3)});
        under.Add(SpriteDraw{{.transform = Placed({-1, 1}), .orderInLayer = 1}, Square(colors::White, 3),
                             colors::White.WithAlpha(0.5f)});
        under.Add(SpriteDraw{{.transform = Placed({2, 0}), .orderInLayer = 2, .blend = BlendMode::Additive},
                             Square(Green, 3), colors::White.WithAlpha(0.6f)});
        View first = view;
        first.clearColor = underCleared;
        renderer->Draw(first, under);
        DrawList over;
        over.Add(SpriteDraw{{}, shade, shadeColour, false, false, SpriteDrawMode::Simple, Vec2{8, 8}});
        over.Add(SpriteDraw{{.transform = Placed({0, -2}), .orderInLayer = 1}, Square(Blue, 2)});
        View second = view;
        second.clearColor = false;
        renderer->Draw(second, over);
        Image image = window->ReadPixels();
        return std::pair(std::move(image), renderer->Stats().vertices);
    };
    for (bool underCleared : {true, false}) {
        // The window before, for the view that does not clear: red, as the frame before left it.
        DrawList fill;
        fill.Add(SpriteDraw{{}, Square(Red, 8)});
        Draw(fill);
        const auto [drawn, drawnVertices] = frame(notWhite, underCleared);
        Draw(fill);
        const auto [folded, foldedVertices] = frame(white, underCleared);
        EXPECT_EQ(foldedVertices, drawnVertices - (underCleared ? 4 : 0)) << underCleared;
        int worst = 0;
        for (std::size_t i = 0; i < drawn.pixels.size(); ++i)
            if (i % 4 != 3) worst = std::max(worst, std::abs(drawn.pixels[i] - folded.pixels[i]));
        EXPECT_LE(worst, 2) << underCleared;
        // The shade darkened the red, not hid it.
        EXPECT_GT(PixelAt(folded, {-3, -1})[0], 100) << underCleared;
        EXPECT_LT(PixelAt(folded, {-3, -1})[0], 200) << underCleared;
    }
}

TEST_F(RendererTest, SeesThroughOrthographicAndPerspectiveCamerasFromEitherSide) {
    struct Case {
        const char* name;
        View view;
        float halfHeight;  // units visible above the centre at z = 0
    };
    View perspective{.projection = Projection::Perspective, .fieldOfView = 60, .background = Blue};
    View behind = perspective;
    behind.position = {0, 0, 10};
    behind.rotation = Quat::FromEuler({0, 180, 0});
    const Case cases[] = {
        {"orthographic", view, view.size},
        {"perspective", perspective, 10 * std::tan(30 * DegToRad)},
        {"perspective from behind", behind, 10 * std::tan(30 * DegToRad)},
    };
    for (const Case& c : cases) {
        view = c.view;
        DrawList list;
        list.Add(SpriteDraw{{.transform = Placed({0, 0})}, Square(Red, 2)});
        Image image = Draw(list);
        float pixelsPerUnit = Side / 2 / c.halfHeight;
        auto pixel = [&](float units) {
            const std::uint8_t* p = image.At(Side / 2 + static_cast<int>(units * pixelsPerUnit), Side / 2);
            return Pixel{p[0], p[1], p[2], p[3]};
        };
        EXPECT_EQ(pixel(0.8f), RedPixel) << c.name;
        EXPECT_EQ(pixel(-0.8f), RedPixel) << c.name;
        EXPECT_EQ(pixel(1.3f), BluePixel) << c.name;
    }
}

TEST_F(RendererTest, AViewScaledByMinusOneInXShowsTheWorldMirrored) {
    DrawList list;
    list.Add(SpriteDraw{{.transform = Placed({-2, 1})}, Square(Red)});
    view.projectionScale = {-1, 1, 1};
    Image image = Draw(list);
    EXPECT_EQ(PixelAt(image, {2, 1}), RedPixel);
    EXPECT_EQ(PixelAt(image, {-2, 1}), BluePixel);
}

// Also one that keeps 16 bits a pixel without alpha, for pictures that are only ever opaque.
TEST_F(RendererTest, DrawsIntoARenderTextureUsableAsASpriteTheRightWayUp) {
    for (const bool opaque : {false, true}) {
        SCOPED_TRACE(opaque ? "opaque" : "with alpha");
        RenderTexture texture(16, 16, opaque);
        View into{.size = 2, .target = &texture, .background = Green};
        DrawList top;
        top.Add(
            SpriteDraw{{.transform = Placed({0, 1})}, Sprite::FromImage(Solid(4, 2, Red), 1, {0.5f, 0.5f}, false)});
        renderer->BeginFrame();
        renderer->Draw(into, top);
        Image inside = texture.ReadPixels();
        EXPECT_EQ((Pixel{inside.At(8, 2)[0], inside.At(8, 2)[1], inside.At(8, 2)[2], inside.At(8, 2)[3]}), RedPixel);
        EXPECT_EQ((Pixel{inside.At(8, 13)[0], inside.At(8, 13)[1], inside.At(8, 13)[2], inside.At(8, 13)[3]}),
                  GreenPixel);

        DrawList list;
        list.Add(SpriteDraw{{}, texture.AsSprite(4)});  // 4 by 4 units
        Image image = Draw(list);
        EXPECT_EQ(PixelAt(image, {0, 1.5f}), RedPixel);
        EXPECT_EQ(PixelAt(image, {0, -1.5f}), GreenPixel);
        EXPECT_EQ(PixelAt(image, {0, 2.5f}), BluePixel);
    }
}

TEST_F(RendererTest, DrawsOutlinedTextWithItsShadow) {
    Fonts fonts;
    TextStyle style{.font = FontFace::Heading,
                    .size = 7,
                    .horizontal = HorizontalAlign::Center,
                    .vertical = VerticalAlign::Middle,
                    .outlineWidth = 0.4f,
                    .outlineColor = Red};
    view.background = colors::Black;
    auto count = [&](bool withShadow) {
        TextStyle drawn = style;
        if (withShadow) drawn.shadow = TextShadow{.color = Green, .offset = {0.6f, -0.6f}, .softness = 0.1f};
        DrawList list;
        list.Add(TextDraw{{}, std::make_shared<TextLayout>(fonts.Layout("ЖゴH", drawn, {{-4, -4}, {4, 4}}))});
        Image image = Draw(list);
        std::array<int, 4> counts{};  // white, red, green, black
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            int r = image.pixels[i], g = image.pixels[i + 1], b = image.pixels[i + 2];
            counts[0] += r > 240 && g > 240 && b > 240;
            counts[1] += r > 200 && g < 40;
            counts[2] += g > 200 && r < 40;
            counts[3] += r < 10 && g < 10;
        }
        return counts;
    };
    auto plain = count(false);
    // Glyph bodies, an outline around them and background all show, in plausible shares of the picture.
    EXPECT_GT(plain[0], 150);
    EXPECT_GT(plain[1], 60);
    EXPECT_EQ(plain[2], 0);
    EXPECT_GT(plain[3], 1500);
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    auto shadowed = count(true);
    EXPECT_GT(shadowed[2], 20);  // peeking out below and to the right
    EXPECT_EQ(shadowed[0], plain[0]);
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
}

TEST_F(RendererTest, DrawsIntoItsViewportAndClearsOnlyWhenAsked) {
    view.background = Green;
    DrawList nothing;
    Draw(nothing);
    View left = view;
    left.viewport = {{0, 0}, {0.5f, 1}};
    left.background = Blue;
    DrawList list;
    list.Add(SpriteDraw{{}, Square(Red, 2)});
    renderer->Draw(left, list);
    View over = view;
    over.clearColor = false;
    DrawList corner;
    corner.Add(SpriteDraw{{.transform = Placed({3, 3})}, Square(Red, 2)});
    renderer->Draw(over, corner);
    Image image = window->ReadPixels();
    auto pixel = [&](int x, int y) { return Pixel{image.At(x, y)[0], image.At(x, y)[1], image.At(x, y)[2], 255}; };
    EXPECT_EQ(pixel(16, 32), RedPixel);  // the middle of the left half: the sprite, drawn at that half's aspect
    EXPECT_EQ(pixel(16 + 9, 32), BluePixel);
    EXPECT_EQ(pixel(48, 32), GreenPixel);  // the right half keeps what was there
    EXPECT_EQ(pixel(60, 3), RedPixel);     // drawn over without clearing
    EXPECT_EQ(pixel(16, 3), BluePixel);
}

class SpriteLibraryTest : public RendererTest {
protected:
    /// Loads a set of three one-colour pages, red, green and blue, as group "set" of `library`.
    void LoadThreePages(const std::string& name) {
        const std::filesystem::path folder = PageSet(name, {{"red", Red}, {"green", Green}, {"blue", Blue}});
        ASSERT_TRUE(library.LoadGroup(folder.string(), "set"));
    }
    const Sprite& Page(const std::string& colour) const { return *library.Find("set/" + colour); }
    /// The red page drawn on the left and the green one on the right.
    DrawList RedAndGreen() const {
        DrawList list;
        list.Add(SpriteDraw{{.transform = Placed({-2, 0})}, Page("red")});
        list.Add(SpriteDraw{{.transform = Placed({2, 0})}, Page("green")});
        return list;
    }

    SpriteLibrary library;
};

TEST_F(SpriteLibraryTest, FindsBakedSpritesByGroupAndName) {
    std::filesystem::path folder = testing::TempDir() + "/art";
    std::filesystem::create_directories(folder);
    // A page whose left half is red and right half green, rows from the top.
    Image page = Solid(16, 8, Red);
    for (int y = 0; y < 8; ++y) {
        for (int x = 8; x < 16; ++x) page.At(x, y)[0] = 0, page.At(x, y)[1] = 255;
    }
    ASSERT_TRUE(page.WritePng((folder / "ui-0.png").string(), false));
    std::ofstream(folder / "ui.json") << R"({"pages": ["ui-0.png"], "sprites": {
        "go": {"page": 0, "x": 8, "y": 0, "w": 8, "h": 4, "size": [2, 1], "pivot": [0, 1], "border": [0.5, 0, 0.5, 0],
               "parts": [[0, 0, 8, 1, 0], [2, 1, 6, 3, 1]]},
        "wall": {"page": 0, "x": 0, "y": 0, "w": 8, "h": 8, "opaque": true}}})";
    std::ofstream(folder / "bad.json") << R"({"pages": ["../ui-0.png"], "sprites": {}})";
    std::ofstream(folder / "broken.json") << R"({"pages": [)";

    SpriteLibrary library;
    ASSERT_TRUE(library.LoadGroup(folder.string(), "ui"));
    EXPECT_FALSE(library.LoadGroup(folder.string(), "bad"));
    EXPECT_FALSE(library.LoadGroup(folder.string(), "broken"));
    EXPECT_FALSE(library.LoadGroup(folder.string(), "missing"));
    EXPECT_EQ(library.Find("go"), nullptr);
    const Sprite* go = library.Find("ui/go");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->size, (Vec2{2, 1}));
    EXPECT_EQ(go->pivot, (Vec2{0, 1}));
    EXPECT_EQ(go->border, (Border{0.5f, 0, 0.5f, 0}));
    EXPECT_EQ(go->uv, (Rect{{0.5f, 0.5f}, {1, 0}}));
    EXPECT_FALSE(go->opaque);
    EXPECT_TRUE(library.Find("ui/wall")->opaque);
    // Parts are pixels from the picture's top left, kept as fractions of it with y up.
    ASSERT_TRUE(go->parts);
    ASSERT_EQ(go->parts->size(), 2u);
    EXPECT_EQ((*go->parts)[0].area, (Rect{{0, 0.75f}, {1, 1}}));
    EXPECT_FALSE((*go->parts)[0].opaque);
    EXPECT_EQ((*go->parts)[1].area, (Rect{{0.25f, 0}, {1, 0.75f}}));
    EXPECT_TRUE((*go->parts)[1].opaque);
    EXPECT_FALSE(library.Find("ui/wall")->parts);
    // The page's pixels are read when a sprite of it is first drawn, its size at once.
    EXPECT_FALSE(go->texture->Loaded());
    EXPECT_EQ(go->texture->Width(), 16);

    DrawList list;
    list.Add(SpriteDraw{{.transform = Placed({0, 0})}, *go});  // hangs below and right of its top-left pivot
    Image image = Draw(list);
    EXPECT_TRUE(go->texture->Loaded());
    EXPECT_EQ(PixelAt(image, {1, -0.5f}), GreenPixel);
    EXPECT_EQ(PixelAt(image, {-0.5f, -0.5f}), BluePixel);
    EXPECT_EQ(PixelAt(image, {1, 0.5f}), BluePixel);
}

// A page not drawn in the frame that gives back undrawn pages becomes a file again, and draws as before when it is
// drawn again; one drawn in that frame stays as it is. A page read ahead is kept through the frame that asked for
// it; read ahead for a frame that did not draw it, its pixels go, and it draws from a fresh read.
TEST_F(SpriteLibraryTest, GivesBackThePagesOfAFrameThatDidNotDrawThemAndReadsThemAgainWhenDrawn) {
    LoadThreePages("release");
    const Sprite& red = Page("red");
    const Sprite& green = Page("green");
    const Sprite& blue = Page("blue");
    view.background = Color{0, 0, 0, 1};  // so that the blue page's picture is told from the background

    const DrawList both = RedAndGreen();
    Draw(both);
    ASSERT_TRUE(red.texture->Loaded() && green.texture->Loaded());
    Texture::ReadAhead(std::vector<const Texture*>{blue.texture.get()});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // long enough to read a page of 4 x 4
    EXPECT_EQ(Texture::ReleaseUndrawnFiles(), 0u) << "the blue page was asked for in this frame";

    DrawList one;
    one.Add(SpriteDraw{{.transform = Placed({-2, 0})}, red});
    Draw(one);
    EXPECT_EQ(Texture::ReleaseUndrawnFiles(), 2u * 4 * 4 * 4) << "the green page's pixels, and the blue ones read";
    EXPECT_TRUE(red.texture->Loaded());
    EXPECT_FALSE(green.texture->Loaded());
    EXPECT_EQ(green.texture->Width(), 4) << "its size stays known";
    EXPECT_FALSE(blue.texture->Loaded());

    DrawList three = both;
    three.Add(SpriteDraw{{.transform = Placed({0, 2.5f})}, blue});
    const Image image = Draw(three);
    EXPECT_TRUE(green.texture->Loaded() && blue.texture->Loaded());
    EXPECT_EQ(PixelAt(image, {2, 0}), GreenPixel);
    EXPECT_EQ(PixelAt(image, {-2, 0}), RedPixel);
    EXPECT_EQ(PixelAt(image, {0, 2.5f}), BluePixel);
    EXPECT_EQ(Texture::ReleaseUndrawnFiles(), 0u) << "all three drawn in this frame";
}

// A frame that holds its draws knows every page it draws from before it reads any: it gives back the pages it does
// not draw first, then reads the new ones and draws as it was asked, in order.
TEST_F(SpriteLibraryTest, AFrameThatHoldsItsDrawsGivesBackWhatItDoesNotDrawBeforeReadingItsPages) {
    LoadThreePages("held");
    const Sprite& red = Page("red");
    const Sprite& green = Page("green");
    const Sprite& blue = Page("blue");
    Draw(RedAndGreen());
    view.background = Green;  // so that the blue page's picture is told from the background

    renderer->BeginFrame();
    renderer->HoldDraws();
    DrawList left, right;
    left.Add(SpriteDraw{{.transform = Placed({-2, 0})}, red});
    right.Add(SpriteDraw{{.transform = Placed({2, 0})}, blue});
    renderer->Draw(view, left);
    View over = view;
    over.clearColor = false;
    renderer->Draw(over, right);
    EXPECT_FALSE(blue.texture->Loaded()) << "nothing is read or drawn while held";
    EXPECT_EQ(renderer->DrawHeld(), 4u * 4 * 4) << "the green page's pixels";
    EXPECT_FALSE(green.texture->Loaded());
    EXPECT_TRUE(red.texture->Loaded() && blue.texture->Loaded());
    const Image image = window->ReadPixels();
    EXPECT_EQ(PixelAt(image, {-2, 0}), RedPixel);
    EXPECT_EQ(PixelAt(image, {2, 0}), BluePixel) << "the second draw, over the first";
    EXPECT_EQ(PixelAt(image, {0, 3}), GreenPixel);
    EXPECT_EQ(renderer->DrawHeld(), 0u) << "nothing held any more";
}

// A picture wholly outside the view changes no pixel: it is left out, and its page is not read for it. One that
// reaches into the view, by its size, its turn or its mirroring about the pivot, is drawn.
TEST_F(SpriteLibraryTest, LeavesOutPicturesOutsideTheViewAndReadsNoPageForThem) {
    std::filesystem::path folder = testing::TempDir() + "/outside";
    std::filesystem::create_directories(folder);
    struct Case {
        const char* name;
        Vec3 at;
        float degrees;
        bool flipX;
        bool drawn;
    };
    // The view spans -4 to 4 units; each picture is 2 x 1 units with its pivot at its left edge.
    const Case cases[] = {
        {"beside the view", {5, 0}, 0, false, false},
        {"far above it", {0, 400}, 0, false, false},
        {"its pivot outside, its body in", {-5, 0}, 0, false, true},
        {"mirrored back into the view", {5, 0}, 0, true, true},
        {"mirrored away from it", {-5, 0}, 0, true, false},
        {"turned into the view", {0, 5}, -90, false, true},
    };
    std::string pages, sprites;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string page = "set-" + std::to_string(i) + ".png";
        ASSERT_TRUE(Solid(4, 2, Red).WritePng((folder / page).string(), false));
        pages += (i ? ", \"" : "\"") + page + "\"";
        sprites += (i ? ", \"" : "\"") + std::to_string(i) + R"(": {"page": )" + std::to_string(i) +
                   R"(, "x": 0, "y": 0, "w": 4, "h": 2, "size": [2, 1], "pivot": [0, 0.5]})";
    }
    std::ofstream(folder / "set.json") << "{\"pages\": [" << pages << "], \"sprites\": {" << sprites << "}}";
    SpriteLibrary library;
    ASSERT_TRUE(library.LoadGroup(folder.string(), "set"));

    DrawList list;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Sprite& sprite = *library.Find("set/" + std::to_string(i));
        SpriteDraw draw{{.transform = Placed(cases[i].at, cases[i].degrees)}, sprite};
        draw.flipX = cases[i].flipX;
        list.Add(draw);
    }
    const Image image = Draw(list);
    int drawn = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        drawn += c.drawn;
        EXPECT_EQ(library.Find("set/" + std::to_string(i))->texture->Loaded(), c.drawn) << c.name;
    }
    EXPECT_EQ(renderer->Stats().outside, static_cast<int>(std::size(cases)) - drawn);
    EXPECT_EQ(PixelAt(image, {-3.5f, 0}), RedPixel) << "its pivot outside, its body in";
    EXPECT_EQ(PixelAt(image, {3.5f, 0}), RedPixel) << "mirrored back into the view";
    EXPECT_EQ(PixelAt(image, {0.2f, 3.5f}), RedPixel) << "turned into the view";
}

// The pages a frame first needs are read together; one that went bad after its header was read draws as clear pixels
// of its size, after an error, and the others draw as ever.
TEST_F(SpriteLibraryTest, ReadsTheFramesPagesTogetherAndDrawsABadOneClear) {
    const std::filesystem::path folder = PageSet("pages", {{"red", Red}, {"green", Green}, {"bad", Red}});
    SpriteLibrary library;
    ASSERT_TRUE(library.LoadGroup(folder.string(), "set"));
    {
        std::ofstream damaged(folder / "set-2.png", std::ios::binary | std::ios::in | std::ios::out);
        damaged.seekp(40);
        damaged << std::string(64, 'x');  // past the header: the size still reads, the pixels no longer do
    }

    DrawList list;
    list.Add(SpriteDraw{{.transform = Placed({-2, 0})}, *library.Find("set/red")});
    list.Add(SpriteDraw{{.transform = Placed({2, 0})}, *library.Find("set/green")});
    list.Add(SpriteDraw{{.transform = Placed({0, 2.5f})}, *library.Find("set/bad")});
    Image image = Draw(list);
    EXPECT_EQ(PixelAt(image, {-2, 0}), RedPixel);
    EXPECT_EQ(PixelAt(image, {2, 0}), GreenPixel);
    EXPECT_EQ(PixelAt(image, {0, 2.5f}), BluePixel);
    for (const char* name : {"set/red", "set/green", "set/bad"}) EXPECT_TRUE(library.Find(name)->texture->Loaded());
    EXPECT_EQ(library.Find("set/bad")->texture->Width(), 4);
}

// Pages taller than a band of rows reach the card whole, band by band: read together and alone. One that goes bad
// part of the way through its pixels draws clear, and the others as ever.
TEST_F(SpriteLibraryTest, SendsTallPagesBandByBandAndDrawsOneThatGoesBadOnTheWayClear) {
    const std::filesystem::path folder = testing::TempDir() + "/tall";
    std::filesystem::create_directories(folder);
    // Three stripes from the top: red, green, and white in the last 50 rows, the last band of rows on its own.
    Image striped = Solid(4, 300, Red);
    for (int y = 100; y < 300; ++y)
        for (int x = 0; x < 4; ++x) {
            std::uint8_t* p = striped.At(x, y);
            p[0] = y < 250 ? 0 : 255;
            p[1] = 255;
            p[2] = y < 250 ? 0 : 255;
        }
    // Noise that does not pack, so that the damage lands well inside the pixels.
    Image noise = Image::Blank(64, 300);
    std::uint32_t value = 7;
    for (std::uint8_t& byte : noise.pixels) byte = static_cast<std::uint8_t>((value = value * 1103515245 + 12345) >> 16);
    std::string sprites;
    for (int page = 0; page < 4; ++page) {
        const std::string file = "set-" + std::to_string(page) + ".png";
        ASSERT_TRUE((page == 3 ? noise : striped).WritePng((folder / file).string(), false));
        sprites += (page ? ", \"" : "\"") + std::to_string(page) + "\": {\"page\": " + std::to_string(page) +
                   ", \"x\": 0, \"y\": 0, \"w\": " + (page == 3 ? "64" : "4") +
                   R"(, "h": 300, "size": [1, 6], "pivot": [0.5, 0.5]})";
    }
    std::ofstream(folder / "set.json")
        << R"({"pages": ["set-0.png", "set-1.png", "set-2.png", "set-3.png"], "sprites": {)" << sprites << "}}";
    {
        const std::filesystem::path bad = folder / "set-3.png";
        std::fstream damaged(bad, std::ios::binary | std::ios::in | std::ios::out);
        damaged.seekp(static_cast<std::streamoff>(std::filesystem::file_size(bad) / 2));
        damaged << std::string(512, 'x');
    }
    ASSERT_TRUE(library.LoadGroup(folder.string(), "set"));
    const auto stripes = [&](const Image& image, float x) {
        EXPECT_EQ(PixelAt(image, {x, 2}), RedPixel) << x;
        EXPECT_EQ(PixelAt(image, {x, 0}), GreenPixel) << x;
        EXPECT_EQ(PixelAt(image, {x, -2.6f}), (Pixel{255, 255, 255, 255})) << x;
    };

    DrawList together;
    for (const auto& [name, x] : {std::pair{"0", -3.0f}, {"1", -1.0f}, {"3", 3.0f}})
        together.Add(SpriteDraw{{.transform = Placed({x, 0})}, *library.Find(std::string("set/") + name)});
    Image image = Draw(together);
    stripes(image, -3);
    stripes(image, -1);
    for (float y : {2.0f, 0.0f, -2.6f}) EXPECT_EQ(PixelAt(image, {3, y}), BluePixel) << y;
    EXPECT_TRUE(library.Find("set/3")->texture->Loaded());

    DrawList alone;
    alone.Add(SpriteDraw{{.transform = Placed({1, 0})}, *library.Find("set/2")});
    stripes(Draw(alone), 1);
}

// Pages read ahead are read once, whenever they are asked for, and draw from what was read then: one of them, and
// one drawn with another page that was not read ahead.
TEST_F(SpriteLibraryTest, DrawsPagesReadAheadFromWhatWasReadThen) {
    const std::filesystem::path folder = PageSet("ahead", {{"red", Red}, {"green", Green}});
    SpriteLibrary library;
    ASSERT_TRUE(library.LoadGroup(folder.string(), "set"));
    const Texture* red = library.Find("set/red")->texture.get();
    Texture::ReadAhead(std::vector<const Texture*>{red, red});
    EXPECT_FALSE(red->Loaded()) << "read ahead, but not yet sent to the card";
    // The worker has long read the small page by now; the page changes on disk after that.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_TRUE(Solid(4, 4, Green).WritePng((folder / "set-0.png").string(), false));
    Texture::ReadAhead(std::vector<const Texture*>{red});

    for (int pass = 0; pass < 2; ++pass) {
        DrawList list;
        list.Add(SpriteDraw{{.transform = Placed({-2, 0})}, *library.Find("set/red")});
        if (pass == 1) list.Add(SpriteDraw{{.transform = Placed({2, 0})}, *library.Find("set/green")});
        Image image = Draw(list);
        EXPECT_EQ(PixelAt(image, {-2, 0}), RedPixel) << pass;
        if (pass == 1) {
            EXPECT_EQ(PixelAt(image, {2, 0}), GreenPixel);
        }
    }
    EXPECT_TRUE(red->Loaded());
}

}  // namespace
}  // namespace kelto
