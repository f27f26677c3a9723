#include "engine/video/screen_capture.h"

#include <algorithm>
#include <memory>

#include "engine/app/application.h"
#include "engine/render/image.h"
#include "engine/render/internal/gl.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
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

// Hands on the picture waiting in a buffer. The card left it opaque and upside down, so that GL's bottom row
// first is the picture's top row first: one copy, and no pass over its pixels here.
void Deliver(Capture& c, unsigned buffer) {
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    const auto* mapped = static_cast<const uint8_t*>(
        glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(Bytes(c)), GL_MAP_READ_BIT));
    if (mapped) {
        Image picture;
        picture.width = c.width;
        picture.height = c.height;
        picture.pixels.assign(mapped, mapped + Bytes(c));
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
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
    window.Settle();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, c.small->Framebuffer());
    // Scaled down, upside down, and made opaque as the window is, whatever alpha the last drawing left in it.
    glBlitFramebuffer(0, 0, window.Width(), window.Height(), 0, c.height, c.width, 0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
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
    Capture& c = C();
    c.running = false;
    c.sink = nullptr;
    c.pending = false;
    // The card's objects go while the drawing context lives: left to the end of the program, they would be freed
    // after the window, and so the context, is gone.
    const bool context = Application::Current() && Application::Current()->GetRenderer();
    if (context && c.buffers[0]) glDeleteBuffers(2, c.buffers);
    c.buffers[0] = c.buffers[1] = 0;
    if (context) {
        c.small.reset();
    } else {
        (void)c.small.release();  // with no context left to free it in, the program is ending: it is let go
    }
}

bool Running() {
    return C().running;
}

}  // namespace kelto::ScreenCapture
