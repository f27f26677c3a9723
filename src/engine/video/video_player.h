#pragma once
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace kelto {

class Texture;
class VideoReader;
template <class T>
class Type;

/// Plays a video file into a picture that screens show by name (a `RawImage` whose `texture` is `picture`), on
/// real time, at a speed, and seeks to a frame. Without a screen it still keeps its place in the file.
class VideoPlayer : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);
    ~VideoPlayer() override;

    std::string url;                       // the file
    std::string picture = "views/replay";  // the sprite it shows the frame as
    float playbackSpeed = 1;

    void Play();
    void Pause();
    bool IsPlaying() const { return _playing; }
    /// The frame shown, counted from 0; -1 before the first.
    long Frame() const { return _shown; }
    void SetFrame(long frame);
    /// 0 until the file is open.
    long FrameCount() const;

private:
    void OnFrame() override;
    void OnDestroy() override;
    bool Open();
    void Show(const struct Image& frame);

    std::unique_ptr<VideoReader> _reader;
    std::string _opened;
    std::shared_ptr<Texture> _texture;
    double _clock = 0;  // seconds into the video
    long _shown = -1;
    bool _playing = false;
};

}  // namespace kelto
