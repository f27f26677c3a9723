#include "engine/render/window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/read_pixels.h"

namespace kelto {

struct Window::Native {
    SDL_Window* window = nullptr;  // none for a window that does not draw
    SDL_GLContext context = nullptr;

    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Nothing tests depth, and the window keeps no stencil: a view into it that masks draws through a picture of its
    // own that has one (see the renderer). Without depth or stencil a software rasteriser drops whatever an opaque
    // draw over a whole tile of pixels hides, and clears no stencil every frame.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

void SetIcon(SDL_Window* window, const std::string& file) {
    if (file.empty()) return;
    std::string error;
    Image icon = Image::Read(file, error);
    if (icon.Empty()) {
        Log::Warning(fmt::format("The window has no icon: {}", error));
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// A full screen that no window manager makes full: the window takes the whole display itself. With a manager the
/// window already covers it, and nothing changes.
void CoverDisplay(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect bounds;
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width >= bounds.w && height >= bounds.h) return;
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
}

}  // namespace

Window::Window(std::unique_ptr<Native> native, bool headless, int width, int height)
    : _native(std::move(native)), _headless(headless), _width(width), _height(height) {}

bool Window::Draws() const {
    return _native->context != nullptr;
}

Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    // A software driver sets up and bins every triangle on the thread that draws: with a thread of its own for the
    // calls (Mesa's `mesa_glthread`, read as the display is opened) the game's thread only queues them. Whoever set
    // it keeps their choice; `silent` keeps the driver from saying at every start that the setting was given.
    setenv("mesa_glthread", "true", 0);
    setenv("MESA_DEBUG", "silent", 0);
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // a later window of this process chooses afresh
    if (failed != 0) {
        Log::Error(fmt::format("No display can be had ({}); without one, run headless", SDL_GetError()));
        return nullptr;
    }
    // Loading the graphics driver and making its context is most of a start that never draws. The video layer
    // without a window still keeps the clipboard.
    if (options.headless && !options.drawing)
        return std::make_unique<Window>(std::make_unique<Native>(), true, options.width, options.height);
    // With no display SDL quietly falls back to drawing off screen; a player asking for a window must hear of it.
    // Someone who chose that driver by name gets it.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    bool offscreen = driver == "offscreen" || driver == "dummy";
    if (!options.headless && offscreen && !(chosen && driver == chosen)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Log::Error("No display can be had: neither X11 nor Wayland answers; without one, run headless");
        return nullptr;
    }
    bool headless = options.headless || offscreen;
    auto native = std::make_unique<Native>();
    AskForContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (headless) flags |= SDL_WINDOW_HIDDEN;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = options.width, height = options.height;
    if (options.fullscreen && !headless) {
        // Asked for at the display's size and place, so that it covers the display even where nothing resizes it.
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(0, &bounds) == 0) x = bounds.x, y = bounds.y, width = bounds.w, height = bounds.h;
    }
    native->window = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
    if (!native->window) {
        Log::Error(fmt::format("No window can be opened: {}", SDL_GetError()));
        return nullptr;
    }
    if (!headless) SetIcon(native->window, options.icon);
    if (options.fullscreen && !headless) CoverDisplay(native->window);
    native->context = SDL_GL_CreateContext(native->window);
    if (!native->context) {
        Log::Error(fmt::format("No OpenGL ES 3.0 context can be had: {}", SDL_GetError()));
        return nullptr;
    }
    // Off where the driver allows; where it does not, the display paces us and the engine's own pacing idles.
    SDL_GL_SetSwapInterval(0);
    Log::Info(fmt::format("Drawing with {} on {} ({})", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                          reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SDL_GetCurrentVideoDriver()));
    return std::make_unique<Window>(std::move(native), headless);
}

int Window::Width() const {
    if (!_native->window) return _width;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_native->window, &width, &height);
    return width;
}

int Window::Height() const {
    if (!_native->window) return _height;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_native->window, &width, &height);
    return height;
}

void Window::Present() {
    if (!Draws()) return;
    Settle();
    SDL_GL_SwapWindow(_native->window);
}

Image Window::ReadPixels() const {
    if (!Draws()) return {};
    Settle();
    return ReadFramebuffer(0, Width(), Height());
}

bool Window::Screenshot(const std::string& path) const {
    if (!Draws()) return false;
    Image image = ReadPixels();
    // The window is opaque whatever was drawn last.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image.WritePng(path, false);
}

}  // namespace kelto
