#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kelto {

class AudioSystem;
class Input;
class Renderer;
class SpriteLibrary;
class VirtualInput;
class Window;

/// How the program runs: a player's window, or the driver's headless, simulated one.
struct ApplicationOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    /// No display: draws into a picture that only screenshots show.
    bool headless = false;
    /// False for a headless run that never draws, not even a screenshot: no graphics driver is loaded.
    bool drawing = true;
    /// Frames follow a simulated clock, as fast as they go, instead of 60 a second of real time.
    bool simulated = false;
    /// The simulated clock's start, "2026-06-01T12:00:00".
    std::string startDate;
    /// Silent audio, for the driver and tests.
    bool silent = false;
    /// No trusted network time: the driver's way to play as a player without a connection would.
    bool offline = false;
    std::optional<std::string> dataFolder;
    /// Another content folder than the one beside the program: the tests' own scenes.
    std::optional<std::string> contentFolder;
    uint64_t seed = 0;
};

/// The engine's side of a running program: the window, drawing, sound and input, and the loop of frames.
class Application {
public:
    /// A program has one application; the game's services reach it through `Application::Current`.
    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Opens the window and the sound, reads the engine's data files, and loads the first scene. False, after one
    /// line that says why, when there is no display.
    bool Boot(const std::string& firstScene);
    /// Runs frames at 60 a second until the player quits; returns the exit code.
    int Run();
    /// One frame of `seconds`, events included; the driver's step.
    void Step(float seconds);
    /// Asks the loop to end after this frame, through the normal path.
    void Quit();
    bool QuitRequested() const;
    /// The game's loss or return of the focus; also raised by the window.
    void SetPaused(bool paused);
    bool Paused() const;
    /// While on, the keyboard's characters reach the input's typed text (a phone shows its keyboard).
    void SetTextInput(bool on);

    static Application* Current();
    Window* GetWindow() const;
    Renderer* GetRenderer() const;
    AudioSystem& Audio() const;
    Input& GetInput() const;
    VirtualInput& Controls() const;
    SpriteLibrary& Sprites() const;

    /// The length of every frame: the game runs at 60 frames a second on every display.
    static constexpr float FrameSeconds = 1.f / 60;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace kelto
