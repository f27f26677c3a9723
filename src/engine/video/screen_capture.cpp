#include "engine/video/screen_capture.h"

#include <memory>

#include "engine/app/application.h"
#include "engine/render/image.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/read_pixels.h"
#include "engine/render/render_texture.h"
#include "engine/render/window.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kelto::ScreenCapture {
namespace {

constexpr int AfterEverythingDrawn = 5000;  // after the scene and every canvas

struct Capture {
    bool running = false;
    int width = 0, height = 0;
    double interval = 1.0 / 30;
    double owed = 0;  // real seconds since the last picture
    std::function<void(Image)> sink;
    std::unique_ptr<RenderTexture> small;
    bool added = false;
};

Capture& C() {
    static Capture capture;
    return capture;
}

void Film() {
    Capture& c = C();
    if (!c.running || !Application::Current() || !Application::Current()->GetWindow()) return;
    c.owed += Time::UnscaledDelta();
    if (c.owed < c.interval) return;
    c.owed = std::min(c.owed - c.interval, c.interval);
    const Window& window = *Application::Current()->GetWindow();
    if (!c.small || c.small->Width() != c.width || c.small->Height() != c.height)
        c.small = std::make_unique<RenderTexture>(c.width, c.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, c.small->Framebuffer());
    glBlitFramebuffer(0, 0, window.Width(), window.Height(), 0, 0, c.width, c.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    Image picture = ReadFramebuffer(c.small->Framebuffer(), c.width, c.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;  // the window is opaque
    c.sink(std::move(picture));
}

}  // namespace

void Start(int width, int height, int framesPerSecond, std::function<void(Image)> sink) {
    Capture& c = C();
    if (!c.added) {
        c.added = true;
        World::AddSystem(FramePhase::Draw, AfterEverythingDrawn, Film);
    }
    c.width = std::max(2, width & ~1);
    c.height = std::max(2, height & ~1);
    c.interval = 1.0 / std::max(1, framesPerSecond);
    c.owed = c.interval;  // the first drawn frame is filmed
    c.sink = std::move(sink);
    c.running = true;
}

void Stop() {
    C().running = false;
    C().sink = nullptr;
}

bool Running() {
    return C().running;
}

}  // namespace kelto::ScreenCapture
