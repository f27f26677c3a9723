#include "services/recording/recording_manager.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "services/recording/video_recorder.h"

namespace kelto {

KELTO_COMPONENT(RecordingManager);

void RecordingManager::Describe(Type<RecordingManager>& type) {
    type.Operation("StartRecordingVideo", &RecordingManager::StartRecordingVideo)
        .Operation("StopRecordingVideo", &RecordingManager::StopRecordingVideo)
        .Operation("ShowRecordedVideo", &RecordingManager::ShowRecordedVideo);
}

RecordingManager::RecordingManager() = default;
RecordingManager::~RecordingManager() = default;

Routine RecordingManager::Init() {
    _recorder.reset();
    co_await NextFrame();
}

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
    Invoke([this] { StopRecordingVideo(); }, seconds);
}

}  // namespace kelto
