/*
 * Puts one replaceable recorder behind simple start, stop and show requests. Init builds a
 * recorder for the window when there is a data folder, and SetActiveVideoRecorder can swap in
 * another. The isRecording flag decides whether a start or a stop is passed on. Without a recorder
 * the requests just write a log line.
 */
#include "services/recording/recording_manager.h"

#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"
#include "engine/render/window.h"
#include "engine/scene/type.h"
#include "services/recording/screen_video_package.h"
#include "services/recording/video_recorder.h"
#include "services/recording/vornik_recorder.h"

namespace kelto {

KELTO_COMPONENT(RecordingManager);

void RecordingManager::Describe(Type<RecordingManager>& type) {
    type.Operation("StartRecordingVideo", &RecordingManager::StartRecordingVideo)
        .Operation("StopRecordingVideo", &RecordingManager::StopRecordingVideo)
        .Operation("ShowRecordedVideo", &RecordingManager::ShowRecordedVideo);
}

// Defined here, where IVideoRecorder is complete: the header only declares it, and the unique_ptr
// needs the full type to delete it.
RecordingManager::RecordingManager() = default;
RecordingManager::~RecordingManager() = default;

// The recorder films the window into the data folder; without a data folder there is nowhere to keep a video.
Routine RecordingManager::Init() {
    // Drops the recorder of an earlier run, so that none is left if there is no data folder now.
    _recorder.reset();
    if (std::optional<std::filesystem::path> data = Paths::DataFolder()) {
        // The size used when there is no application or window to ask.
        int width = 1280, height = 720;
        if (Application::Current() && Application::Current()->GetWindow()) {
            width = Application::Current()->GetWindow()->Width();
            height = Application::Current()->GetWindow()->Height();
        }
        // Adding 0.5 before the cast rounds the frame rate to the nearest whole number: a frame of
        // 0.0167 s gives 59.88, which becomes 60 and not 59.
        auto recorder =
            std::make_unique<VornikRecorder>(std::make_unique<ScreenVideoPackage>(*data / "replays"), width, height,
                                             static_cast<int>(1 / Application::FrameSeconds + 0.5f));
        recorder->Initialize(RecorderConfig());
        _recorder = std::move(recorder);
    }
    co_await NextFrame();
}

// Takes ownership and destroys the recorder held before. Passing null leaves the manager without
// one.
void RecordingManager::SetActiveVideoRecorder(std::unique_ptr<IVideoRecorder> recorder) {
    _recorder = std::move(recorder);
}

bool RecordingManager::IsSupported() const {
    return _recorder && _recorder->IsSupported();
}

void RecordingManager::StartRecordingVideo() {
    if (isRecording) {
        Log::Info("Already Recording");
    } else if (_recorder) {
        _recorder->StartRecording();
        isRecording = true;
        Log::Info("Start Recording");
    } else {
        Log::Info("Recorder not found: Start");
    }
}

void RecordingManager::StopRecordingVideo() {
    // The flag is tested before the recorder, so a second stop never reaches it.
    if (!isRecording) {
        Log::Info("Not recording, so can't stop");
    } else if (_recorder) {
        _recorder->StopRecording();
        isRecording = false;
        Log::Info("Stop Recording");
    } else {
        Log::Info("Recorder not found: Stop");
    }
}

void RecordingManager::ShowRecordedVideo() {
    if (!_recorder) {
        Log::Info("Recorder not found: Show");
        return;
    }
    _recorder->PlayLastRecording([this] { PauseGame(); }, {});
    Log::Info("Showing recorded video");
}

void RecordingManager::LateStopRecording(float seconds) {
    // The flag is looked at when the time is up, not now. If the recording has been stopped by
    // then, the late call just logs.
    Invoke([this] { StopRecordingVideo(); }, seconds);
}

}  // namespace kelto
