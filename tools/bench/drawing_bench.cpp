// What drawing costs: 2,000 sprites of one atlas, headless.
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"
#include "engine/render/window.h"

namespace kelto {
namespace {

// The image, sprite and list are made once before the loop, so the time covers only beginning a
// frame, drawing the list and finishing.
void TwoThousandSprites(benchmark::State& state) {
    auto window = Window::Open({.width = 1280, .height = 720, .headless = true});
    if (!window) return state.SkipWithError("no drawing context");
    Renderer renderer(*window);
    Image image = Image::Blank(32, 32);
    for (auto& byte : image.pixels) byte = 255;
    const Sprite sprite = Sprite::FromImage(image, 4, {0.5f, 0.5f});
    DrawList list;
    for (int i = 0; i < 2000; ++i) {
        SpriteDraw item;
        // Fifty columns 9 apart and forty rows 6 apart: x runs from -220 to 221 and y from -120 to
        // 114. The angle grows by 7 each time, so neighbours are turned differently.
        item.transform = Matrix::Compose({-220 + (i % 50) * 9.f, -120 + (i / 50) * 6.f, 0}, Quat::FromAngle(i * 7.f),
                                         Vec3::All(0.3f));
        item.sprite = sprite;
        list.Add(item);
    }
    const View view{.size = 127.5f};
    for (auto _ : state) {
        renderer.BeginFrame();
        renderer.Draw(view, list);
        renderer.Finish();
    }
    // Read after the loop, so it tells of the last frame.
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
}
BENCHMARK(TwoThousandSprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelto
