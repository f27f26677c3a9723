#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace kelto {

struct Image;

/// Writes a video file (H.264 in MP4) from pictures handed to it on the main thread and scaled and encoded on a
/// worker of its own, so that the game never waits on the encoder: a picture that finds the worker's queue full is
/// dropped.
class VideoWriter {
public:
    struct Settings {
        int width = 640, height = 360;  // of the video; pictures of any size are scaled to it
        int framesPerSecond = 30;
        int64_t bitsPerSecond = 1'500'000;
    };
    /// Whether the H.264 encoder is installed.
    static bool Available();
    /// None, with the reason logged, when the file cannot be written.
    static std::unique_ptr<VideoWriter> Open(const std::string& path, const Settings& settings);
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    /// Queues a picture (four channels, rows from the top) as the next frame; false when it was dropped.
    bool Add(Image picture);
    /// Encodes what is queued and closes the file; the frames written. Later calls return the same.
    int Finish();
    int Dropped() const;

    struct State;

private:
    explicit VideoWriter(std::shared_ptr<State> state);
    std::shared_ptr<State> _state;
};

}  // namespace kelto
