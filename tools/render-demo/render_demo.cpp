// kelto-render-demo [--window] [OUT.png]: sprites painted in code, a textured concave ground, lines and outlined text
// in three scripts, drawn headless (or in a real window); then times frames of 2,000 sprites of one texture.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/fonts.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/render/window.h"

using namespace kelto;

namespace {

// Outlines the sprites and the ground, and is also the view's background. The SHOP label's markup
// repeats these bytes as #14162b, so the two have to change together.
const Color Ink = Color::Bytes(0x14, 0x16, 0x2b);
const Color PanelShade = Color::Bytes(0x26, 0x2a, 0x5e);
const Color PanelLight = Color::Bytes(0x45, 0x4c, 0x9a);
const Color Gold = Color::Bytes(0xff, 0xc9, 0x33);
const Color GoldShade = Color::Bytes(0xe0, 0x8a, 0x12);
const Color GoldLight = Color::Bytes(0xff, 0xf0, 0xa8);
const Color Green = Color::Bytes(0x43, 0xd1, 0x6b);
const Color GreenShade = Color::Bytes(0x21, 0x91, 0x50);
const Color Blue = Color::Bytes(0x2f, 0x8c, 0xff);
const Color BlueShade = Color::Bytes(0x1b, 0x5f, 0xc4);
const Color BlueLight = Color::Bytes(0x8c, 0xc4, 0xff);
const Color Red = Color::Bytes(0xff, 0x4d, 0x5e);

// Paints over straight-alpha pixels wherever `coverage` (0 to 1 at a pixel's centre) says.
template <class Coverage>
void Paint(Image& image, Color color, Coverage coverage) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Coverage functions may return any number, such as a distance in pixels; clamping
            // here turns it into an opacity.
            float a = Clamp01(coverage(x + 0.5f, y + 0.5f)) * color.a;
            // Besides saving work, this keeps `out` above zero for the division below, even where
            // the pixel is still empty.
            if (a <= 0) continue;
            std::uint8_t* p = image.At(x, y);
            float below = p[3] / 255.f;
            float out = a + below * (1 - a);
            for (int c = 0; c < 3; ++c) {
                float channel = c == 0 ? color.r : c == 1 ? color.g : color.b;
                // The blend weighs each colour by its alpha, then divides by the new alpha because
                // the image stays straight-alpha. Half-covered gold over an empty pixel gives out
                // = 0.5 and channel * 0.5 / 0.5, so the edge keeps the full gold and only its
                // alpha drops.
                p[c] =
                    static_cast<std::uint8_t>(std::lround((channel * a + p[c] / 255.f * below * (1 - a)) / out * 255));
            }
            p[3] = static_cast<std::uint8_t>(std::lround(out * 255));
        }
    }
}

// Coverage of a disc, smoothed over a pixel.
auto Disc(float cx, float cy, float r) {
    // Half a pixel is added so that a point exactly on the rim gets 0.5. With r = 31, a distance
    // of 30.5 gives 1 and 31.5 gives 0.
    return [=](float x, float y) { return r - std::hypot(x - cx, y - cy) + 0.5f; };
}

// Coverage of a rounded rectangle.
auto RoundedBox(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        // How far the point lies beyond the inner box, which is the outline shrunk by r; zero
        // between its sides. Measuring r from that box rounds the corners and leaves the sides
        // straight. With x1 = 48 and r = 14, x = 48 gives dx = 14 and so a coverage of 0.5 halfway
        // down the side.
        float dx = std::max({x0 + r - x, 0.f, x - (x1 - r)});
        float dy = std::max({y0 + r - y, 0.f, y - (y1 - r)});
        return r - std::hypot(dx, dy) + 0.5f;
    };
}

// Painted from back to front, so the order of the calls matters. The white disc is smaller than
// the grey one and shifted up and left, which leaves a grey crescent at the lower right as
// shading.
Image Ball() {
    Image image = Image::Blank(64, 64);
    Paint(image, Ink, Disc(32, 32, 31));
    Paint(image, Color::Bytes(0xd9, 0xdc, 0xf0), Disc(32, 32, 27));
    Paint(image, colors::White, Disc(30, 29, 24));
    Paint(image, Ink, Disc(32, 32, 9));
    // Five spots 72 degrees apart. Image y grows downwards, so -90 degrees is the top: the first
    // is centred on (32, 7). At radius 7 they reach across the grey rim and merge with the
    // outline.
    for (int k = 0; k < 5; ++k) {
        float angle = (k * 72 - 90) * DegToRad;
        Paint(image, Ink, Disc(32 + std::cos(angle) * 25, 32 + std::sin(angle) * 25, 7));
    }
    Paint(image, colors::White.WithAlpha(0.8f), Disc(22, 19, 5));
    return image;
}

// Coverage of a polygon: the signed distance to its edges, smoothed over a pixel.
auto Shape(std::vector<Vec2> points) {
    return [points = std::move(points)](float x, float y) {
        Vec2 p{x, y};
        bool inside = false;
        float nearest = 1e9f;
        // `j` trails `i` by one and starts at the last point, so the edge from last to first is
        // included and the outline need not repeat its first point.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            Vec2 a = points[j], b = points[i];
            // Even-odd rule: each edge crossed by a ray from the point towards greater x flips
            // `inside`. The first comparison rules out horizontal edges, so b.y - a.y is never
            // zero in the division.
            if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
            // Projects the point on the edge and clamps to its ends, so beyond a corner the
            // distance is to the corner itself. Neighbouring points must differ, or the length
            // divided by is zero.
            float t = Clamp01(Dot(p - a, b - a) / (b - a).LengthSquared());
            nearest = std::min(nearest, Distance(p, a + (b - a) * t));
        }
        return (inside ? nearest : -nearest) + 0.5f;
    };
}

// Ten corners 36 degrees apart, outer and inner in turn. The factor {1, -1} flips y for image
// coordinates, so the first tip points up: centre {32, 34} with outer radius 32 puts it at (32,
// 2).
std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner) {
    std::vector<Vec2> points;
    for (int k = 0; k < 10; ++k) {
        float radius = k % 2 ? inner : outer;
        points.push_back(centre + Vec2::FromAngle(90 + k * 36.f) * radius * Vec2{1, -1});
    }
    return points;
}

// The gold face is smaller than the shade beneath it and 1.5 pixels higher, so more shade shows at
// the bottom.
Image Star() {
    Image image = Image::Blank(64, 64);
    Paint(image, Ink, Shape(StarPoints({32, 34}, 32, 15)));
    Paint(image, GoldShade, Shape(StarPoints({32, 34}, 26, 11.5f)));
    Paint(image, Gold, Shape(StarPoints({32, 32.5f}, 23, 10)));
    Paint(image, GoldLight, Disc(28, 24, 3.5f));
    return image;
}

// A button face with a lip, to slice: the border keeps its corners whatever size it is drawn at.
Image Button(Color base, Color shade, Color light) {
    Image image = Image::Blank(48, 48);
    Paint(image, Ink, RoundedBox(0, 0, 48, 48, 14));
    Paint(image, shade, RoundedBox(3, 3, 45, 45, 11));
    // Ends at y = 38 where the shade goes on to 45; those seven rows are the lip.
    Paint(image, base, RoundedBox(3, 3, 45, 38, 11));
    Paint(image, light, RoundedBox(9, 7, 39, 11, 2));
    return image;
}

// Soil: diagonal stripes that tile.
Image Soil() {
    Image image = Image::Blank(64, 64);
    Paint(image, PanelShade, [](float, float) { return 1.f; });
    Paint(image, Color::Bytes(0x30, 0x35, 0x70), [](float x, float y) {
        // Stripes run where x + y is constant. A band of 8 gives 8.5, full coverage, and a band of
        // 24 gives -7.5, none. The period of 32 divides the image's 64 pixels, which is why the
        // stripes meet across its edges.
        float band = std::fmod(x + y, 32.f);
        return std::min(band, 16 - band) + 0.5f;
    });
    return image;
}

// Has to come after all painting, since Paint reads and writes straight alpha. The image is taken
// by value, so the caller's own copy stays straight.
Sprite Premultiplied(Image image, float pixelsPerUnit, Vec2 pivot = {0.5f, 0.5f}) {
    image.Premultiply();
    return Sprite::FromImage(image, pixelsPerUnit, pivot);
}

Matrix At(Vec2 position, float degrees = 0, float scale = 1) {
    return Matrix::Compose(Vec3(position), Quat::FromAngle(degrees), Vec3::All(scale));
}

// The bowl of a pitch, as an arena's floor outline would give it.
std::vector<Vec2> Ground() {
    // Lists 41 surface points from left to right, 12 units apart, then the two bottom corners. The
    // caller takes the surface by dropping the last two, so those must stay at the end.
    std::vector<Vec2> outline;
    for (int i = 0; i <= 40; ++i) {
        float x = -240 + i * 12.f;
        // Flat at -30 in the middle, flat at 0 outside, with a smooth bank from 150 to 190. At x =
        // 180 the step is at 0.75, which eases to about 0.84, so the dip is about -4.7 and the
        // point lies near y = -64.7.
        float dip = std::abs(x) < 150   ? -30
                    : std::abs(x) < 190 ? -30 + 30 * SmoothStep(0, 1, (std::abs(x) - 150) / 40)
                                        : 0;
        outline.push_back({x, -60 + dip});
    }
    outline.push_back({240, -140});
    outline.push_back({-240, -140});
    return outline;
}

}  // namespace

int main(int argc, char** argv) {
    bool windowed = argc > 1 && std::string_view(argv[1]) == "--window";
    // `windowed` counts as 0 or 1 here and skips the flag: the name is argv[1] without it and
    // argv[2] with it.
    const char* out = argc > 1 + windowed ? argv[1 + windowed] : "render-demo.png";
    auto window = Window::Open({.width = 1280, .height = 720, .headless = !windowed});
    if (!window) return 1;
    Renderer renderer(*window);
    Fonts fonts;
    if (!fonts.Ready()) return 1;

    Sprite ball = Premultiplied(Ball(), 2.3f);
    Sprite star = Premultiplied(Star(), 4);
    Sprite gold = Premultiplied(Button(Gold, GoldShade, GoldLight), 4);
    gold.border = {4, 5, 4, 4};
    Sprite blue = Premultiplied(Button(Blue, BlueShade, BlueLight), 4);
    blue.border = {4, 5, 4, 4};
    Image soilImage = Soil();
    // The soil becomes a texture and not a sprite, so it doesn't pass through Premultiplied and
    // needs the same step here.
    soilImage.Premultiply();
    auto soil = Texture::Create(soilImage, {.repeat = true});

    DrawList list;
    // Sky, dim and layered behind everything.
    auto sky = std::make_shared<Mesh>();
    // Adds a left and a right vertex for the top edge, then for the bottom, giving 0 and 1 above 2
    // and 3. The colours sit on the vertices, and blending between them makes the gradient.
    for (auto [y, color] : {std::pair{128.f, Ink}, {-140.f, PanelLight}}) {
        sky->vertices.push_back({Vec3(-240, y), {}, color});
        sky->vertices.push_back({Vec3(240, y), {}, color});
    }
    // Two triangles that share the diagonal from 0 to 3 and wind the same way.
    sky->indices = {0, 1, 3, 0, 3, 2};
    list.Add(MeshDraw{{.sortingLayer = -1}, sky});

    std::vector<Vec2> ground = Ground();
    auto groundMesh = std::make_shared<Mesh>(Mesh::Polygon(ground, {16, 16}));
    list.Add(MeshDraw{{.orderInLayer = 0}, groundMesh, soil});
    // Without the two bottom corners, so the lines below follow only the top of the ground and not
    // its sides or base.
    std::vector<Vec2> surface(ground.begin(), ground.end() - 2);
    list.Add(MeshDraw{{.orderInLayer = 1}, std::make_shared<Mesh>(Mesh::Line(surface, 9, Ink))});
    // Laid over the ink line, which is 9 wide to this one's 6, so 1.5 units of ink stay visible on
    // each side.
    list.Add(MeshDraw{{.orderInLayer = 2}, std::make_shared<Mesh>(Mesh::Line(surface, 6, Green))});
    std::vector<Vec2> lip;
    // Lowered by 4 and drawn 2 wide, the lip covers 3 to 5 units below the surface on level
    // ground, starting just where the green ends.
    for (Vec2 p : surface) lip.push_back(p - Vec2{0, 4});
    list.Add(MeshDraw{{.orderInLayer = 2}, std::make_shared<Mesh>(Mesh::Line(lip, 2, GreenShade))});

    list.Add(SpriteDraw{{.transform = At({30, -62}, 20), .orderInLayer = 5}, ball});
    for (int i = 0; i < 3; ++i) {
        // The middle star is larger, and the last gets a dark tint in place of white.
        list.Add(SpriteDraw{{.transform = At({-60.f + i * 18, 100}, 0, i == 1 ? 1.2f : 1), .orderInLayer = 5},
                            star,
                            i == 2 ? Color{0.4f, 0.4f, 0.5f, 1} : colors::White});
    }
    list.Add(SpriteDraw{{.transform = At({-150, -105}), .orderInLayer = 5},
                        blue,
                        colors::White,
                        false,
                        false,
                        SpriteDrawMode::Sliced,
                        Vec2{90, 28}});
    list.Add(SpriteDraw{{.transform = At({150, -105}), .orderInLayer = 5},
                        gold,
                        colors::White,
                        false,
                        false,
                        SpriteDrawMode::Sliced,
                        Vec2{90, 28}});
    // A timer ring, two thirds gone.
    list.Add(SpriteDraw{{.transform = At({190, 100}), .orderInLayer = 5}, ball, Color{1, 1, 1, 0.35f}});
    // The same sprite in the same place, one order higher: the faint ball below shows through
    // wherever the 0.66 fill leaves a gap.
    list.Add(SpriteDraw{{.transform = At({190, 100}), .orderInLayer = 6},
                        ball,
                        Red,
                        false,
                        false,
                        SpriteDrawMode::Simple,
                        std::nullopt,
                        FillMethod::Radial360,
                        0.66f});

    TextStyle heading{.font = FontFace::Heading,
                      .size = 34,
                      .horizontal = HorizontalAlign::Center,
                      .vertical = VerticalAlign::Middle,
                      .outlineWidth = 2.2f};
    heading.shadow = TextShadow{.color = Ink.WithAlpha(0.6f), .offset = {1.5f, -2.5f}, .softness = 0.8f};
    // Lays the text out once and shares the result with the draw list. The default order of 10
    // puts text above the sprites, which use 5 and 6.
    auto add = [&](std::string_view text, const TextStyle& style, Rect rect, int order = 10) {
        auto layout = std::make_shared<TextLayout>(fonts.Layout(text, style, rect));
        list.Add(TextDraw{{.orderInLayer = order}, layout});
    };
    // One style serves Latin, Cyrillic and Japanese, so the three differ only in the glyphs the
    // fonts have to supply.
    add("GOAL!", heading, {{-220, 35}, {-80, 85}});
    add("Гол!", heading, {{-70, 35}, {50, 85}});
    add("ゴール!", heading, {{60, 35}, {220, 85}});
    TextStyle body{
        .size = 13, .horizontal = HorizontalAlign::Center, .vertical = VerticalAlign::Middle, .outlineWidth = 1};
    // The box is the blue button's own: centre (-150, -105) and size 90 by 28 give x from -195 to
    // -105 and y from -119 to -91. Moving the button means moving this too; SHOP matches the gold
    // one in the same way.
    add("PLAY", body, {{-195, -119}, {-105, -91}}, 11);
    TextStyle dark = body;
    dark.outlineWidth = 0;
    add("<color=#14162b>SHOP</color>", dark, {{105, -119}, {195, -91}}, 11);
    TextStyle note{.font = FontFace::Regular,
                   .size = 9,
                   .horizontal = HorizontalAlign::Center,
                   .lineSpacing = 1.1f,
                   .outlineWidth = 0.8f};
    add("Player <color=#8cc4ff>blue</color> scores against <color=#ffa3a8>red</color>; text wraps to its box.", note,
        {{-80, -10}, {80, 22}});

    View view{.size = 127.5f, .background = Ink};
    // The time covers the screenshot as well as the drawing, so it isn't comparable with the
    // per-frame means printed at the end.
    auto started = std::chrono::steady_clock::now();
    renderer.BeginFrame();
    renderer.Draw(view, list);
    window->Screenshot(out);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // Held by reference, so the numbers are printed before the timed frames below are drawn.
    const FrameStats& stats = renderer.Stats();
    std::printf("%s: %d items, %d draw calls, %d vertices, %.2f ms\n", out, stats.items, stats.drawCalls,
                stats.vertices, ms);

    // 2,000 turning sprites of one texture, as a busy match's particles and props would be.
    DrawList many;
    // Fills 40 rows of 50: i % 50 is the column and the integer division i / 50 the row. The last
    // sprite, i = 1999, lands at (221, 114).
    for (int i = 0; i < 2000; ++i) {
        Vec2 where{-220 + (i % 50) * 9.f, -120 + (i / 50) * 6.f};
        many.Add(SpriteDraw{{.transform = At(where, i * 7.f, 0.3f)}, star});
    }
    constexpr int Frames = 200;
    double submit = 0, whole = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        auto start = std::chrono::steady_clock::now();
        renderer.BeginFrame();
        renderer.Draw(view, many);
        // Taken before Finish, so `submit` covers only BeginFrame and Draw. `whole` runs from the
        // same start through Finish and therefore includes it.
        auto submitted = std::chrono::steady_clock::now();
        renderer.Finish();
        auto drawn = std::chrono::steady_clock::now();
        submit += std::chrono::duration<double, std::milli>(submitted - start).count();
        whole += std::chrono::duration<double, std::milli>(drawn - start).count();
    }
    // The times are means, while the draw calls and vertices are read once after the loop, which
    // works because each frame draws the same list.
    std::printf(
        "2,000 sprites: %d draw calls, %d vertices; %.3f ms to sort, batch and submit, %.3f ms drawn (mean of "
        "%d frames at %dx%d)\n",
        renderer.Stats().drawCalls, renderer.Stats().vertices, submit / Frames, whole / Frames, Frames, window->Width(),
        window->Height());
    // A fault logged along the way makes the run fail even though the picture was written, so a
    // script can go by the exit code.
    return Log::TakeFaults().empty() ? 0 : 1;
}
