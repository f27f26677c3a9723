#pragma once
#include <memory>

#include "core/utilities/singleton_base.h"

namespace kelto {

class IVideoRecorder;

/// The front the match talks to for gameplay videos: start, stop and showing the last one go to the active
/// recorder. The start-up sets none, so every request only writes its log line and the match hides its replay
/// buttons.
class RecordingManager : public SingletonBase<RecordingManager> {
public:
    static void Describe(Type<RecordingManager>& type);
    RecordingManager();
    ~RecordingManager() override;

    /// Its step of the start-up: no recorder; ends after one frame.
    Routine Init();
    /// An active recorder that can record on this device.
    bool IsSupported() const;
    void StartRecordingVideo();
    void StopRecordingVideo();
    void ShowRecordedVideo();
    /// Stops after that many game seconds.
    void LateStopRecording(float seconds);
    /// What a recorder runs when it starts encoding; the game goes on.
    void PauseGame() {}

    void SetActiveVideoRecorder(std::unique_ptr<IVideoRecorder> recorder);
    IVideoRecorder* ActiveVideoRecorder() const { return _recorder.get(); }
    bool IsRecording() const { return isRecording; }

private:
    bool isRecording = false;
    std::unique_ptr<IVideoRecorder> _recorder;
};

}  // namespace kelto
