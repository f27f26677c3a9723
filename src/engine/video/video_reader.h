#pragma once
#include <memory>
#include <optional>
#include <string>

namespace kelto {

struct Image;

/// Reads the frames of a video file as pictures, one after another, and seeks to a frame.
class VideoReader {
public:
    /// None, with the reason logged, when the file holds no video that can be read.
    static std::unique_ptr<VideoReader> Open(const std::string& path);
    ~VideoReader();
    VideoReader(const VideoReader&) = delete;
    VideoReader& operator=(const VideoReader&) = delete;

    int Width() const;
    int Height() const;
    double FramesPerSecond() const;
    /// As the file gives it, or counted from its length.
    int FrameCount() const;
    /// The next frame (four channels, rows from the top, opaque), or none at the end.
    std::optional<Image> Next();
    /// The frame that `Next` gives after this, counted from 0.
    int Position() const;
    /// Moves to a frame, from the key frame before it; false when the file cannot seek.
    bool Seek(int frame);

    struct State;

private:
    explicit VideoReader(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
};

}  // namespace kelto
