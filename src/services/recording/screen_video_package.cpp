/*
 * Films the window into a video file and keeps the last finished session. Starting opens a writer
 * and has the screen capture hand it pictures; stopping ends the capture, finishes the writer and
 * renames the file. Exporting reports the kept file through a callback, and sharing copies a file
 * into the videos folder and remembers where. The capture uses the writer through a plain pointer,
 * so it has to stop before the writer goes.
 */
#include "services/recording/screen_video_package.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"
#include "engine/render/image.h"
#include "engine/render/window.h"
#include "engine/video/screen_capture.h"
#include "engine/video/video_writer.h"

namespace kelto {

namespace {
// Belongs to no package object, so the replay screen can read the path without having one.
std::string& SharedCopy() {
    static std::string copy;
    return copy;
}

// The window's shape at the video's size, or the design's when there is no window.
std::pair<int, int> VideoSizeOf(float scale) {
    int width = 1280, height = 720;
    if (Application::Current() && Application::Current()->GetWindow()) {
        width = Application::Current()->GetWindow()->Width();
        height = Application::Current()->GetWindow()->Height();
    }
    // A 1920 by 1080 window at scale 1 is filmed at 640 by 360, at scale 0.5 at 320 by 180. The
    // cap of 1 keeps a small window from being enlarged.
    const float fit = std::min(
        1.f, static_cast<float>(ScreenVideoPackage::VideoSize) * scale / static_cast<float>(std::max(width, height)));
    // A very narrow window would otherwise round down to a side of 0.
    return {std::max(2, static_cast<int>(static_cast<float>(width) * fit)),
            std::max(2, static_cast<int>(static_cast<float>(height) * fit))};
}
}  // namespace

ScreenVideoPackage::ScreenVideoPackage(std::filesystem::path folder) : _folder(std::move(folder)) {}

ScreenVideoPackage::~ScreenVideoPackage() {
    // Comes before the members are destroyed, since the capture's callback still points at the
    // writer. A session cut off here does not become the last one.
    ScreenCapture::Stop();
}

bool ScreenVideoPackage::IsRecordingSupported() {
    return VideoWriter::Available() && !_folder.empty();
}

void ScreenVideoPackage::SetTargetFrameRate(int framesPerSecond, bool) {
    _framesPerSecond = std::clamp(framesPerSecond, 1, 60);
}

void ScreenVideoPackage::StartRecording() {
    // Both sessions would write to the same file, so one still running is finished and kept first.
    StopRecording();
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    const auto [width, height] = VideoSizeOf(_scale);
    VideoWriter::Settings settings{width, height, _framesPerSecond, 1'000'000};
    ++_session;
    // Without a callback the rate stays at 1,000,000 bits a second. An answer of 85,000 is raised
    // to 200,000.
    if (_bitrate) settings.bitsPerSecond = std::max(200'000, _bitrate(_session, width, height, _framesPerSecond));
    _writer = VideoWriter::Open((_folder / "recording.mp4").string(), settings);
    // When the file could not be opened the writer stays null, and stopping or resuming then does
    // nothing.
    if (_writer) Film();
}

void ScreenVideoPackage::Film() {
    const auto [width, height] = VideoSizeOf(_scale);
    VideoWriter* writer = _writer.get();
    ScreenCapture::Start(width, height, _framesPerSecond, [writer](Image picture) { writer->Add(std::move(picture)); });
}

void ScreenVideoPackage::StopRecording() {
    if (!_writer) return;
    // No picture may reach the writer once it is being finished.
    ScreenCapture::Stop();
    const int frames = _writer->Finish();
    _writer.reset();
    if (frames == 0) return;  // nothing was drawn: the last session stays the one before
    std::error_code error;
    // Takes the place of an older `last.mp4`. If it fails, `_last` and `_lastSession` go on naming
    // the session before.
    std::filesystem::rename(_folder / "recording.mp4", _folder / "last.mp4", error);
    if (error) {
        Log::Error(fmt::format("The last recording could not be kept: {}", error.message()));
        return;
    }
    _last = _folder / "last.mp4";
    _lastSession = _session;
}

void ScreenVideoPackage::PauseRecording() {
    // The writer stays open, so resuming adds to the same recording.
    ScreenCapture::Stop();
}

void ScreenVideoPackage::ResumeRecording() {
    if (_writer) Film();
}

void ScreenVideoPackage::ExportLastSession() {
    StopRecording();  // a session still running is the last one
    if (!_exported) return;
    // The file is looked for again because it may have been removed since; error 1 then comes with
    // an empty path.
    if (_last.empty() || !std::filesystem::exists(_last)) return _exported(_lastSession, "", 1);
    _exported(_lastSession, _last.string(), 0);
}

void ScreenVideoPackage::ShareFile(const std::string& path) {
    // Cleared first, so that after a failure the path of an earlier share is not taken for this
    // one's.
    SharedCopy().clear();
    const std::filesystem::path folder = Paths::VideosFolder();
    std::error_code error;
    // A failure here shows in the copy below, which cannot succeed without the folder.
    std::filesystem::create_directories(folder, error);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "Kelto replay %Y-%m-%d %H-%M-%S.mp4", &local);
    const std::filesystem::path copy = folder / name;
    // Names are exact to the second, so a second share within it replaces the first.
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        Log::Error(fmt::format("The replay could not be kept in {}: {}", folder.string(), error.message()));
        return;
    }
    SharedCopy() = copy.string();
}

const std::string& ScreenVideoPackage::LastSharedCopy() {
    return SharedCopy();
}

}  // namespace kelto
