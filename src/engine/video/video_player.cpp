/*
 * Keeps a clock in seconds of video and, on each tick while playing, decodes up to the frame that
 * clock calls for and puts it in the sprite named by `picture`. Playing, seeking and ticking go
 * through Open first, which makes the reader match `url`. Seeking moves the clock along with the
 * frame shown, so that playback goes on from there.
 */
#include "engine/video/video_player.h"

#include <cmath>

#include "engine/app/application.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/video/video_reader.h"

namespace kelto {

KELTO_COMPONENT(VideoPlayer);

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("url", &VideoPlayer::url)
        .Field("picture", &VideoPlayer::picture)
        .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Pause", &VideoPlayer::Pause);
}

VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::Open() {
    // A changed `url` takes effect here, on the next call that needs the reader, and sets the
    // clock and place back to the start.
    if (_reader && _opened == url) return true;
    _reader.reset();
    _opened = url;
    _clock = 0;
    _shown = -1;
    if (url.empty()) return false;
    _reader = VideoReader::Open(url);
    return static_cast<bool>(_reader);
}

long VideoPlayer::FrameCount() const {
    return _reader ? _reader->FrameCount() : 0;
}

void VideoPlayer::Play() {
    if (!Open()) return;
    if (_reader->FrameCount() > 0 && _shown >= _reader->FrameCount() - 1) SetFrame(0);  // played out: from the start
    _playing = true;
}

void VideoPlayer::Pause() {
    _playing = false;
}

void VideoPlayer::SetFrame(long frame) {
    if (!Open()) return;
    // A count of 0 would make the upper bound -1, below the lower one, which std::clamp does not
    // allow.
    const long last = std::max<long>(0, _reader->FrameCount() - 1);
    frame = std::clamp<long>(frame, 0, last);
    if (!_reader->Seek(static_cast<int>(frame))) return;
    if (std::optional<Image> shown = _reader->Next()) {
        _shown = _reader->Position() - 1;
        Show(*shown);
    }
    // The time at which the following frame falls due: after frame 10 at 25 a second, 11 / 25 =
    // 0.44 s.
    _clock = static_cast<double>(_shown + 1) / _reader->FramesPerSecond();
}

void VideoPlayer::OnFrame() {
    if (!_playing || !Open()) return;
    _clock += Time::UnscaledDelta() * playbackSpeed;
    // At 30 frames a second a clock of 0.11 s gives 3: with frame 0 shown, frames 1 to 3 are
    // decoded in order and only 3 is shown.
    const long due = static_cast<long>(std::floor(_clock * _reader->FramesPerSecond()));
    std::optional<Image> latest;
    while (_shown < due) {
        std::optional<Image> next = _reader->Next();
        if (!next) {
            _playing = false;  // the end: it stays on the last frame
            break;
        }
        _shown = _reader->Position() - 1;
        latest = std::move(next);
    }
    if (latest) Show(*latest);
}

void VideoPlayer::Show(const Image& frame) {
    Application* app = Application::Current();
    if (!app || !app->GetRenderer()) return;
    if (_texture && _texture->Width() == frame.width && _texture->Height() == frame.height) {
        _texture->Update(frame);
        return;
    }
    Sprite sprite = Sprite::FromImage(frame, 1);
    _texture = sprite.texture;
    sprite.name = picture;
    app->Sprites().Add(picture, sprite);
}

void VideoPlayer::OnDestroy() {
    _reader.reset();
}

}  // namespace kelto
