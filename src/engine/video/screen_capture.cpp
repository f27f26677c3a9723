#include "engine/video/screen_capture.h"

#include <algorithm>
#include <memory>

#include "engine/app/application.h"
#include "engine/render/image.h"
#include "engine/render/internal/gl.h"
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
    // Pictures are read back through two pixel buffers in turn: the one asked for now is taken at the next picture,
    // when the card has long finished it, so the frame never waits for the card.
    unsigned buffers[2] = {0, 0};
    int next = 0;
    bool pending = false;  // the other buffer holds a picture not yet handed on
};

Capture& C() {
    static Capture capture;
    return capture;
}

std::size_t Bytes(const Capture& c) {
    return static_cast<std::size_t>(c.width) * c.height * 4;
}

// Hands on the picture waiting in a buffer, rows from the top and opaque as the window is.
void Deliver(Capture& c, unsigned buffer) {
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    const auto* mapped = static_cast<const uint8_t*>(
        glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(Bytes(c)), GL_MAP_READ_BIT));
    if (mapped) {
        Image picture = Image::Blank(c.width, c.height);
        const std::size_t row = static_cast<std::size_t>(c.width) * 4;
        for (int y = 0; y < c.height; ++y)  // GL gives the bottom row first
            std::copy_n(mapped + (c.height - 1 - y) * row, row, picture.pixels.begin() + y * row);
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
        for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
        if (c.sink) c.sink(std::move(picture));
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

void Film() {
    Capture& c = C();
    if (!c.running || !Application::Current() || !Application::Current()->GetWindow()) return;
    c.owed += Time::UnscaledDelta();
    if (c.owed < c.interval) return;
    c.owed = std::min(c.owed - c.interval, c.interval);
    const Window& window = *Application::Current()->GetWindow();
    if (!c.small || c.small->Width() != c.width || c.small->Height() != c.height) {
        c.small = std::make_unique<RenderTexture>(c.width, c.height);
        if (c.buffers[0]) glDeleteBuffers(2, c.buffers);
        glGenBuffers(2, c.buffers);
        for (unsigned buffer : c.buffers) {
            glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
            glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(Bytes(c)), nullptr, GL_STREAM_READ);
        }
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        c.pending = false;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, c.small->Framebuffer());
    glBlitFramebuffer(0, 0, window.Width(), window.Height(), 0, 0, c.width, c.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, c.small->Framebuffer());
    glBindBuffer(GL_PIXEL_PACK_BUFFER, c.buffers[c.next]);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, c.width, c.height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const unsigned previous = c.buffers[1 - c.next];
    if (c.pending) Deliver(c, previous);
    c.pending = true;
    c.next = 1 - c.next;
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
