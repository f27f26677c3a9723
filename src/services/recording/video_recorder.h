#pragma once
#include <functional>
#include <string>

namespace kelto {

template <class T>
class Type;

/// How a gameplay video is recorded. The motion factor, 0 to 1, says how much the picture moves, and so how many
/// bits a second the video gets.
class RecorderConfig {
public:
    RecorderConfig() = default;
    RecorderConfig(float motionFactor, int targetFrameRate, float videoScale);
    static void Describe(Type<RecorderConfig>& type);

    float MotionFactor() const { return _motionFactor; }
    void SetMotionFactor(float value);
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int value) { _targetFrameRate = value; }
    float VideoScale() const { return _videoScale; }
    void SetVideoScale(float value) { _videoScale = value; }

    float _motionFactor = 0.7f;
    int _targetFrameRate = 30;
    float _videoScale = 1;
};

/// A recorder of gameplay videos, as the recording manager drives it.
class IVideoRecorder {
public:
    virtual ~IVideoRecorder() = default;
    virtual bool IsSupported() = 0;
    virtual void Initialize(const RecorderConfig& config) = 0;
    virtual void SetMetaData() = 0;
    /// Makes the last recording watchable; `started` runs once that has begun.
    virtual void PlayLastRecording(std::function<void()> videoEncodingStarted,
                                   std::function<void()> videoEncodingFinished) = 0;
    virtual void StartRecording() = 0;
    virtual void StopRecording() = 0;
    virtual void PauseRecording() = 0;
    virtual void ResumeRecording() = 0;
    virtual void StartBroadcasting() = 0;
    virtual void StopBroadcasting() = 0;
    /// A sprite name; empty for none.
    virtual std::string GetThumbnail() = 0;
    virtual void GetClips(const std::string& searchQuery, std::function<void()> callback) = 0;
    virtual void Share() = 0;
    virtual std::string GetVideoURL() = 0;
};

}  // namespace kelto
