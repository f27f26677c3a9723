/*
 * Connects the video package with the replay screen. Initialize gives the package its rate, scale,
 * bitrate rule and export callback, and starting a recording also subscribes to the screen's
 * static events. PlayLastRecording asks for an export; its callback stores the path and loads the
 * replay scene, whose opening event leads back here to start the player. Sharing takes the same
 * way, from the screen's event to the package.
 */
#include "services/recording/vornik_recorder.h"

#include <algorithm>
#include <cmath>

#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "services/recording/recording_player.h"

namespace kelto {

VornikRecorder::VornikRecorder(std::unique_ptr<GameplayVideoPackage> package, int screenWidth, int screenHeight,
                               int applicationFrameRate)
    : _package(std::move(package)),
      _screenWidth(screenWidth),
      _screenHeight(screenHeight),
      _applicationFrameRate(applicationFrameRate) {}

VornikRecorder::~VornikRecorder() {
    // The events are static and outlive this object, while their handlers hold `this`.
    RecordingPlayer::ReplayUIOpened.Remove(this);
    RecordingPlayer::ReplayUIShareClicked.Remove(this);
}

int VornikRecorder::MyCustomVideoBitrate(int width, int height, int frameRate, float motionFactor) {
    const int32_t pixelsPerSecond = width * height * frameRate;
    // 640 by 360 at 30 frames is 6,912,000 pixels a second; with motion 0.7 that makes 338.688
    // kilobits, rounded to 339 and returned as 339,000.
    const float kilobits = static_cast<float>(pixelsPerSecond) * motionFactor * 0.07f * 0.001f;
    return static_cast<int>(std::nearbyint(kilobits)) * 1000;  // the default rounding: halves to even
}

bool VornikRecorder::IsSupported() {
    return _package && _package->IsRecordingSupported();
}

void VornikRecorder::Initialize(const RecorderConfig& config) {
    _recorderConfig = config;
    if (!_package) return;
    // Has to be set before an export is asked for, as the result comes back through nothing else.
    _package->SetExportFinished(
        [this](int64_t session, const std::string& path, int error) { RecordingExported(session, path, error); });
    // The lower rate wins: 30 wanted in a 60 frame application records 30 and skips, while an
    // application at 30 records 30 without skipping.
    const bool skip = config.TargetFrameRate() < _applicationFrameRate;
    const int rate = skip ? config.TargetFrameRate() : _applicationFrameRate;
    _package->SetTargetFrameRate(rate, skip);
    // Half scale starts above the full HD width, not at it. ScreenVideoPackage multiplies its
    // longest side by this, so 640 becomes 320.
    const float scale = std::max(_screenWidth, _screenHeight) > fullHDWidth ? 0.5f : 1.0f;
    _package->SetVideoScale(scale);
    const float motion = config.MotionFactor();
    // The motion factor is copied, so a later change to the configuration counts from the next
    // Initialize.
    _package->SetBitrateCallback([motion](int64_t, int width, int height, int frameRate) {
        return MyCustomVideoBitrate(width, height, frameRate, motion);
    });
    if (IsDebugBuild())
        Log::Info(
            fmt::format("###RECORDING: videoScale: {} screenResolution: {}x{} targetFrameRate: {} motionFactor: {}",
                        scale, _screenWidth, _screenHeight, rate, motion));
}

void VornikRecorder::StartRecording() {
    if (!IsSupported()) return;
    _package->StartRecording();
    // Removed before being added, so that several recordings leave one subscription. A doubled one
    // would call PlayRecording twice, and the second call would pause the video again.
    RecordingPlayer::ReplayUIOpened.Remove(this);
    RecordingPlayer::ReplayUIOpened.Add(this, [this] { PlayReplay(); });
    RecordingPlayer::ReplayUIShareClicked.Remove(this);
    RecordingPlayer::ReplayUIShareClicked.Add(this, [this] { Share(); });
}

void VornikRecorder::PlayReplay() {
    SceneObject* canvas = World::Find("ReplayCanvas");
    RecordingPlayer* player = canvas ? canvas->Get<RecordingPlayer>() : nullptr;
    if (!player) return;
    player->SetVideoURL(_videoPath);
    // This call toggles; it starts the video because a newly opened player counts as paused.
    player->PlayRecording();
}

void VornikRecorder::StopRecording() {
    if (IsSupported()) _package->StopRecording();
}

void VornikRecorder::PauseRecording() {
    if (IsSupported()) _package->PauseRecording();
}

void VornikRecorder::ResumeRecording() {
    if (IsSupported()) _package->ResumeRecording();
}

void VornikRecorder::PlayLastRecording(std::function<void()> started, std::function<void()>) {
    if (_package) _package->ExportLastSession();
    // Runs whether or not the export brought a video.
    if (started) started();
}

void VornikRecorder::RecordingExported(int64_t, const std::string& path, int error) {
    if (error != 0) {
        Log::Info("VornikRecorder: Recording exporting failed!");
        return;
    }
    // Stored before the scene loads, because PlayReplay reads it when the screen opens. A failed
    // export returns above, keeping the earlier path and loading no scene.
    _videoPath = path;
    World::LoadScene("ReplayScene", true);
}

void VornikRecorder::Share() {
    if (_videoPath.empty()) {
        Log::Info("VornikRecorder: Video path is empty!");
        return;
    }
    // The package's copy is what the replay screen reports once its share event returns.
    if (_package) _package->ShareFile(_videoPath);
}

std::string VornikRecorder::GetVideoURL() {
    if (_videoPath.empty()) Log::Info("VornikRecorder: Video path is empty!");
    return _videoPath;
}

}  // namespace kelto
