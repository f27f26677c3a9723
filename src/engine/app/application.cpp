#include "engine/app/application.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <thread>
#include <utility>

#include "engine/app/frame_report.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/internal/sdl_input.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/clock.h"
#include "engine/platform/library_pages.h"
#include "engine/platform/paths.h"
#include "engine/platform/video_host.h"
#include "engine/render/components/scene_drawing.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/frame_timing.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kelto {
namespace fs = std::filesystem;
namespace {

/// A frame that took longer than this is a stall: the game slows down rather than catching up in a burst.
constexpr float LongestFrame = 0.1f;

/// Names a file that gets a report of the run's frame times and scene loads at exit (see FrameReport).
constexpr const char* FrameReportSetting = "KELTO_FRAME_REPORT";

std::atomic<bool> signalled{false};
Application* current = nullptr;

void OnSignal(int) {
    signalled = true;
}

/// The CPU time this thread has run: what it spent waiting, on the GPU or anyone else, is not in it.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

struct Application::Parts {
    ApplicationOptions options;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioSystem> audio;
    Input input;
    VirtualInput controls{input};
    std::unique_ptr<internal::SdlInput> sdlInput;
    SpriteLibrary sprites;
    SimulatedClock* simulatedClock = nullptr;
    bool quit = false;
    bool paused = false;
    std::string firstScene;
    bool pacing = false;  // frames wait for the clock once the first scene after the boot scene has loaded
    std::chrono::steady_clock::time_point made = std::chrono::steady_clock::now();
    std::unique_ptr<FrameReport> report;
    std::string reportFile;
    bool inFrame = false;
    bool releasePages = false;  // after a scene load, by the first frame drawn
    // What this application hooked into the world's frames, taken out again when it ends: a later application in
    // the same program (a test's) must not run work that points at this one.
    std::vector<int> systems;
    int loadListener = 0;
};

Application::Application(ApplicationOptions options) : _parts(std::make_unique<Parts>()) {
    // The C library would otherwise raise its threshold for handing big blocks back to the system after each freed
    // one, and keep the freed pixels of every decoded page in the arena of the worker that decoded it: tens of MiB
    // the game never uses again. Blocks of a MiB and more (pages, glyph sheets, sounds) go straight back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // Fixing that threshold also fixes the one for giving back the free top of the heap, at 128 KiB: the driver's
    // buffers of every frame, a few hundred KiB, were then given back and faulted in again each frame, a millisecond
    // of the main thread at the hub. A few MiB of free top stay.
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    _parts->options = std::move(options);
    current = this;
}

Application::~Application() {
    if (_parts->report) {
        if (FILE* file = std::fopen(_parts->reportFile.c_str(), "w")) {
            std::fputs(_parts->report->Text().c_str(), file);
            std::fclose(file);
        } else {
            Log::Warning(fmt::format("could not write the frame report to {}", _parts->reportFile));
        }
    }
    World::SendApplicationQuit();
    World::Clear();
    for (int system : _parts->systems) World::RemoveSystem(system);
    if (_parts->loadListener) World::RemoveSceneLoadedListener(_parts->loadListener);
    _parts->renderer.reset();
    _parts->window.reset();
    _parts->sdlInput.reset();
    _parts->audio.reset();
    current = nullptr;
    SDL_Quit();
}

Application* Application::Current() {
    return current;
}

bool Application::Boot(const std::string& firstScene) {
    Parts& p = *_parts;
    const ApplicationOptions& o = p.options;
    if (o.dataFolder) Paths::SetDataFolder(*o.dataFolder);
    if (o.simulated) {
        const DateTicks start = o.startDate.empty() ? Clock::UtcNow() : ParseDateTime(o.startDate).value_or(0);
        auto clock = std::make_unique<SimulatedClock>(start);
        p.simulatedClock = clock.get();
        Clock::Use(std::move(clock));
    }
    Random::Seed(o.seed);
    if (const char* file = std::getenv(FrameReportSetting); file && *file) {
        p.report = std::make_unique<FrameReport>();
        p.reportFile = file;
        FrameTiming::SetOn(true);
    }

    WindowOptions window;
    window.width = o.width;
    window.height = o.height;
    window.fullscreen = o.fullscreen;
    window.icon = Paths::IconFile().string();
    window.headless = o.headless;
    window.drawing = o.drawing;
    p.window = Window::Open(window);
    if (!p.window) return false;
    if (p.window->Draws()) p.renderer = std::make_unique<Renderer>(*p.window);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(fmt::format("no gamepads: {}", SDL_GetError()));
    p.sdlInput = std::make_unique<internal::SdlInput>(p.input);
    p.sdlInput->SetWindowSize(p.window->Width(), p.window->Height());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) p.sdlInput->OpenAccelerometer();
    SDL_StopTextInput();  // until a text field asks for it

    const fs::path baked = Paths::BakedFolder();
    AudioOptions audio;
    audio.output = o.silent ? AudioOutput::Silent : AudioOutput::Device;
    audio.soundsFolder = baked / "sounds";
    audio.musicFolder = baked / "music";
    p.audio = std::make_unique<AudioSystem>(audio);

    std::error_code error;
    for (const auto& entry : fs::directory_iterator(baked / "art", error))
        if (entry.path().extension() == ".json")
            p.sprites.LoadGroup((baked / "art").string(), entry.path().stem().string());

    const fs::path content = o.contentFolder ? fs::path(*o.contentFolder) : Paths::ContentFolder();
    Assets::SetContentFolder(content.string());
    // A scene is built once the one before it is destroyed: the memory that one freed goes back to the system first,
    // so that the new scene's objects and pages do not come on top of it.
    World::SetSceneBuilder([](const std::string& name, Scene& into) {
        malloc_trim(0);  // a millisecond at most
        Assets::BuildScene(name, into);
    });
    p.controls.Load(Paths::ContentFolder() / "input.yaml");
    // Gravity, layer names and which layers collide are content too.
    if (const auto* physics = dynamic_cast<const PhysicsSettings2D*>(Assets::LoadData("Physics", false)))
        physics->Apply();
    SceneDrawing::SetDrawTransformSource(Physics2D::InterpolatedLocalToWorld);

    p.systems.push_back(World::AddSystem(FramePhase::Input, 0, [this] {
        Parts& parts = *_parts;
        parts.input.BeginFrame(Time::UnscaledDelta());
        SDL_Event event;
        // Headless runs take their input from the driver alone: the machine's own pads and windows stay out of them.
        while (!parts.window->Headless() && SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) parts.quit = true;
            if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetPaused(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetPaused(false);
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    parts.sdlInput->SetWindowSize(parts.window->Width(), parts.window->Height());
            }
            parts.sdlInput->Handle(event);
        }
        parts.controls.Update();
        VideoHost::Current().Frame();
    }));
    p.systems.push_back(World::AddSystem(FramePhase::Draw, -1000, [this] {
        if (!_parts->renderer) return;
        _parts->renderer->BeginFrame();
        if (_parts->releasePages) _parts->renderer->HoldDraws();
    }));
    // The first frame drawn after a scene load holds its draws until it knows every page it draws from, and gives
    // back the pages of the screen left behind before it reads the new ones.
    p.systems.push_back(World::AddSystem(FramePhase::Draw, 3999, [this] {
        if (!_parts->renderer) return;
        if (const std::size_t bytes = _parts->renderer->DrawHeld())
            Log::Info(fmt::format("{:.1f} MiB of pictures the new scene does not draw were given back before it read "
                                  "its own",
                                  static_cast<double>(bytes) / (1 << 20)));
    }));
    // The first frame drawn after a scene load keeps the pages it drew and gives back the others: those of the
    // screen left behind would otherwise stay for the rest of the run, and a screen shown again reads its pages
    // again. After every canvas, before filming, which makes its own buffers on the frames it films.
    p.systems.push_back(World::AddSystem(FramePhase::Draw, 4000, [this] {
        if (!std::exchange(_parts->releasePages, false)) return;
        if (const std::size_t bytes = Texture::ReleaseUndrawnFiles())
            Log::Info(fmt::format("{:.1f} MiB of pictures the new scene does not draw were given back",
                                   static_cast<double>(bytes) / (1 << 20)));
        // What the scene left behind freed lies in holes all through the heap; the C library keeps them unless asked.
        malloc_trim(0);
        // The libraries' pages that the load and this frame's new shaders touched (the rasteriser's compiler
        // alone keeps 20 MiB of them) go back too, and the few still in use come back as they are touched.
        GiveBackLibraryPagesAside();
    }));
    SceneDrawing::Install();
    p.systems.push_back(
        World::AddSystem(FramePhase::Audio, 0, [this] { _parts->audio->Update(Time::UnscaledDelta()); }));

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    p.firstScene = firstScene;
    p.loadListener = World::OnSceneLoaded([this](const std::string& name) {
        Parts& parts = *_parts;
        if (name != parts.firstScene) parts.pacing = true;
        parts.releasePages = true;
        if (parts.report)
            parts.report->AddLoad(
                name, std::chrono::duration<double>(std::chrono::steady_clock::now() - parts.made).count(),
                FrameTiming::LastLoadSeconds(), parts.inFrame);
    });
    if (!Assets::SceneExists(firstScene)) {
        Log::Fault(fmt::format("there is no scene '{}'", firstScene));
        return true;
    }
    World::LoadSceneNow(firstScene);
    return true;
}

void Application::Step(float seconds) {
    Parts& p = *_parts;
    if (p.simulatedClock)
        p.simulatedClock->Advance(std::chrono::nanoseconds(static_cast<int64_t>(seconds * 1e9)));
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = p.report ? ThreadCpuSeconds() : 0;
    p.inFrame = true;
    World::Frame(seconds);
    p.inFrame = false;
    const auto drawn = std::chrono::steady_clock::now();
    const double drawnCpu = p.report ? ThreadCpuSeconds() : 0;
    if (World::Drawing()) p.window->Present();
    if (p.report) {
        const auto shown = std::chrono::steady_clock::now();
        const double shownCpu = ThreadCpuSeconds();
        const Scene* scene = World::ActiveScene();
        p.report->AddFrame(scene ? scene->Name() : "", FrameTiming::LastFrame(),
                           std::chrono::duration<double>(shown - drawn).count(),
                           std::chrono::duration<double>(shown - start).count(), Time::UnscaledDelta(),
                           std::chrono::duration<double>(shown - p.made).count(), shownCpu - startCpu,
                           shownCpu - drawnCpu);
    }
    if (signalled) p.quit = true;
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(FrameSeconds);
    auto next = Clock::now();
    auto last = Clock::now();
    while (!QuitRequested()) {
        const auto now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        // On pace, every frame is exactly 1/60 s of game, so that effects stepped per frame look the same on every
        // display; a stall is clamped, never caught up.
        Step(elapsed < FrameSeconds * 1.5f ? FrameSeconds : std::min(elapsed, LongestFrame));
        // The boot runs as fast as it can; after it, frames keep to the clock.
        next += std::chrono::duration_cast<Clock::duration>(frame);
        if (next < Clock::now() || !_parts->pacing) next = Clock::now();
        std::this_thread::sleep_until(next);
    }
    return 0;
}

void Application::Quit() {
    _parts->quit = true;
}

bool Application::QuitRequested() const {
    return _parts->quit || signalled;
}

void Application::SetPaused(bool paused) {
    Parts& p = *_parts;
    if (p.paused == paused) return;
    p.paused = paused;
    if (paused) {
        p.input.ReleaseAll();
        p.audio->PauseAll();
    } else {
        p.audio->ResumeAll();
    }
    World::SendApplicationPause(paused);
}

void Application::SetTextInput(bool on) {
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

bool Application::Paused() const {
    return _parts->paused;
}

Window* Application::GetWindow() const {
    return _parts->window.get();
}
Renderer* Application::GetRenderer() const {
    return _parts->renderer.get();
}
AudioSystem& Application::Audio() const {
    return *_parts->audio;
}
Input& Application::GetInput() const {
    return _parts->input;
}
VirtualInput& Application::Controls() const {
    return _parts->controls;
}
SpriteLibrary& Application::Sprites() const {
    return _parts->sprites;
}

}  // namespace kelto
