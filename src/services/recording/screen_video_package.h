#pragma once
#include <filesystem>
#include <memory>

#include "services/recording/vornik_recorder.h"

namespace kelto {

class VideoWriter;

/// The gameplay video package of this platform: it films the window while a session runs, at a modest size and rate,
/// into `recording.mp4` in its folder, keeps the last finished session as `last.mp4`, and shares a video by keeping a
/// copy in the player's videos folder.
class ScreenVideoPackage final : public GameplayVideoPackage {
public:
    /// The longest side of the video, in pixels: enough to watch a match back, cheap to encode.
    static constexpr int VideoSize = 640;

    explicit ScreenVideoPackage(std::filesystem::path folder);
    ~ScreenVideoPackage() override;

    bool IsRecordingSupported() override;
    void StartRecording() override;
    void StopRecording() override;
    void PauseRecording() override;
    void ResumeRecording() override;
    void SetTargetFrameRate(int framesPerSecond, bool skipFrames) override;
    void SetVideoScale(float scale) override { _scale = scale; }
    void SetBitrateCallback(Bitrate bitrate) override { _bitrate = std::move(bitrate); }
    void SetExportFinished(Exported exported) override { _exported = std::move(exported); }
    void ExportLastSession() override;
    void ShareFile(const std::string& path) override;

    /// Where the last share kept its copy; empty when none was kept.
    static const std::string& LastSharedCopy();
    const std::filesystem::path& LastSession() const { return _last; }

private:
    void Film();

    std::filesystem::path _folder;
    std::filesystem::path _last;
    std::unique_ptr<VideoWriter> _writer;
    int64_t _session = 0;
    int64_t _lastSession = 0;
    int _framesPerSecond = 30;
    float _scale = 1;
    Bitrate _bitrate;
    Exported _exported;
};

}  // namespace kelto
