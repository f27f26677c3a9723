#pragma once
#include <functional>
#include <memory>
#include <string>

namespace kelto {

struct Image;

struct WindowOptions {
    std::string title = "Kelto";
    int width = 1280, height = 720;  // pixels, the window's size or the headless picture's
    bool fullscreen = false;  // covers the display, with or without a window manager
    std::string icon;         // a PNG the window shows as its icon; none when empty
    bool resizable = true;
    bool headless = false;  // draws without a display, into a picture that only screenshots show
    /// False for a headless run that never draws: it opens no window and no context, and keeps only its size.
    bool drawing = true;
};

/// The game's window with its GL ES 3.0 context. One at a time.
class Window {
public:
    /// None, after logging one line that says why, when no display or context can be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawable size in pixels, which follows resizing.
    int Width() const;
    int Height() const;
    bool Headless() const { return _headless; }
    /// Whether it has a context to draw with.
    bool Draws() const;
    /// Shows what was drawn. Frames are never held back for the display: the engine paces them.
    void Present();
    /// What has been drawn to the window since the last `Present`, premultiplied, rows from the top.
    Image ReadPixels() const;
    /// Writes that picture as a PNG.
    bool Screenshot(const std::string& path) const;
    /// What must run before anything shows or reads the window's picture (the renderer sends what it held back).
    void SetBeforePicture(std::function<void()> settle) { _settle = std::move(settle); }
    /// Runs it: for those that read the window's pixels on the card themselves.
    void Settle() const {
        if (_settle) _settle();
    }

    struct Native;
    explicit Window(std::unique_ptr<Native> native, bool headless, int width = 0, int height = 0);

private:
    std::unique_ptr<Native> _native;
    std::function<void()> _settle;
    bool _headless;
    int _width, _height;  // pixels, for a window that does not draw
};

}  // namespace kelto
