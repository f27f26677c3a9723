#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/recording/video_recorder.h"

namespace kelto {

/// What a gameplay video-recording package offers the game; each platform brings its own, and the game asks it
/// nothing else.
class GameplayVideoPackage {
public:
    virtual ~GameplayVideoPackage() = default;
    virtual bool IsRecordingSupported() = 0;
    virtual void StartRecording() = 0;
    virtual void StopRecording() = 0;
    virtual void PauseRecording() = 0;
    virtual void ResumeRecording() = 0;
    virtual void SetTargetFrameRate(int framesPerSecond, bool skipFrames) = 0;
    virtual void SetVideoScale(float scale) = 0;
    /// Bits a second for a session of that size and rate.
    using Bitrate = std::function<int(int64_t session, int width, int height, int frameRate)>;
    virtual void SetBitrateCallback(Bitrate bitrate) = 0;
    /// Exports the last session; `exported` comes later with its id, the file and an error code (0: none).
    using Exported = std::function<void(int64_t session, const std::string& path, int error)>;
    virtual void SetExportFinished(Exported exported) = 0;
    virtual void ExportLastSession() = 0;
    virtual void ShareFile(const std::string& path) = 0;
};

/// The recorder over a gameplay video-recording package: it records at the rate the settings ask when that is below
/// the game's, halves the picture on screens wider than full HD, and opens the replay scene once a video is exported.
class VornikRecorder final : public IVideoRecorder {
public:
    /// `screenWidth` and `screenHeight` in pixels; `applicationFrameRate` is the game's target.
    VornikRecorder(std::unique_ptr<GameplayVideoPackage> package, int screenWidth, int screenHeight,
                   int applicationFrameRate);
    ~VornikRecorder() override;

    /// Bits a second: pixels a second, times the motion factor and 0.07, in thousands rounded to even.
    static int MyCustomVideoBitrate(int width, int height, int frameRate, float motionFactor);

    bool IsSupported() override;
    void Initialize(const RecorderConfig& config) override;
    void SetMetaData() override {}
    void PlayLastRecording(std::function<void()> videoEncodingStarted,
                           std::function<void()> videoEncodingFinished) override;
    void StartRecording() override;
    void StopRecording() override;
    void PauseRecording() override;
    void ResumeRecording() override;
    void StartBroadcasting() override {}
    void StopBroadcasting() override {}
    std::string GetThumbnail() override { return {}; }
    void GetClips(const std::string&, std::function<void()>) override {}
    void Share() override;
    std::string GetVideoURL() override;

    void RecordingExported(int64_t session, const std::string& path, int error);
    /// The replay screen opened: it gets the file and plays it.
    void PlayReplay();
    const RecorderConfig& Config() const { return _recorderConfig; }

    static constexpr int fullHDWidth = 1920;

private:
    std::unique_ptr<GameplayVideoPackage> _package;
    int _screenWidth, _screenHeight, _applicationFrameRate;
    RecorderConfig _recorderConfig;
    std::string _videoPath;
};

}  // namespace kelto
