/*
 * Runs the replay screen: its buttons, speed label and scrub slider steer one video player, and
 * the slider in turn shows how far the video has come. Opening raises a static event, which the
 * recorder answers by setting the address and starting playback. On a frame the slider follows the
 * video unless it is held; while it is held its changes seek the video instead. Two flags keep
 * these directions apart, so that showing a position never counts as a seek.
 */
#include "services/recording/recording_player.h"

#include <cmath>

#include "core/localization/localization_manager.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "services/recording/screen_video_package.h"

namespace kelto {

KELTO_COMPONENT(RecordingPlayer);

Event<> RecordingPlayer::ReplayUIClosed;
Event<> RecordingPlayer::ReplayUIOpened;
Event<> RecordingPlayer::ReplayUIShareClicked;

void RecordingPlayer::Describe(Type<RecordingPlayer>& type) {
    type.Field("_videoPlayer", &RecordingPlayer::_videoPlayer, Required)
        .Field("_playButton", &RecordingPlayer::_playButton, Required)
        .Field("_pauseButton", &RecordingPlayer::_pauseButton, Required)
        .Field("_speedText", &RecordingPlayer::_speedText, Required)
        .Field("_slider", &RecordingPlayer::_slider, Required)
        .Field("_sharedText", &RecordingPlayer::_sharedText)
        .Field("_paused", &RecordingPlayer::_paused)
        .Operation("PlayRecording", &RecordingPlayer::PlayRecording)
        .Operation("PauseRecording", &RecordingPlayer::PauseRecording)
        .Operation("SetSpeed", &RecordingPlayer::SetSpeed)
        .Operation("Share", &RecordingPlayer::Share)
        .Operation("Close", &RecordingPlayer::Close)
        .Operation("OnDragBegin", &RecordingPlayer::OnDragBegin)
        .Operation("OnDragEnd", &RecordingPlayer::OnDragEnd)
        .Operation("OnDrag", &RecordingPlayer::OnDrag);
}

void RecordingPlayer::OnStart() {
    if (_slider) {
        Ref<RecordingPlayer> self(this);
        _slider->onValueChanged.Add(this, [self](float) {
            // OnFrame moves the slider too, with `_showingPosition` set; such a change is passed
            // over here and the others seek.
            if (self && !self->_showingPosition) self->OnDrag();
        });
    }
    _playButton->SetActive(true);
    _pauseButton->SetActive(false);
    ShowSpeed();
    // Raised last: the recorder's handler calls PlayRecording, which swaps the buttons. Setting
    // them after it would show the play button over a running video.
    ReplayUIOpened.Raise();
}

void RecordingPlayer::SetVideoURL(const std::string& url) {
    _videoPlayer->url = url;
}

// One toggle for both buttons: with `_paused` at its default of true the first call plays and the
// second pauses.
void RecordingPlayer::PlayRecording() {
    if (_paused) {
        _videoPlayer->Play();
        _pauseButton->SetActive(true);
        _playButton->SetActive(false);
        _paused = false;
    } else {
        _videoPlayer->Pause();
        _pauseButton->SetActive(false);
        _playButton->SetActive(true);
        _paused = true;
    }
}

void RecordingPlayer::PauseRecording() {
    _videoPlayer->Pause();
}

// Switches between normal and slow; a speed other than these two stays as it is.
void RecordingPlayer::SetSpeed() {
    if (speed == PlaybackSpeed::slow) {
        speed = PlaybackSpeed::normal;
    } else if (speed == PlaybackSpeed::normal) {
        speed = PlaybackSpeed::slow;
    }
    ShowSpeed();
}

void RecordingPlayer::ShowSpeed() {
    // The enum's values are percentages: slow, 50, plays at 0.5 and reads "0.5x".
    const float factor = static_cast<float>(speed) / 100;
    _videoPlayer->playbackSpeed = factor;
    _speedText->text = fmt::format("{:.1f}x", factor);
}

void RecordingPlayer::Share() {
    // Raised before the path is read, since the recorder's handler makes the copy that
    // LastSharedCopy names.
    ReplayUIShareClicked.Raise();
    if (!_sharedText) return;
    const std::string& copy = ScreenVideoPackage::LastSharedCopy();
    auto* texts = LocalizationManager::Instance();
    if (!texts) return;
    _sharedText->text =
        copy.empty() ? texts->GetString("replay_not_kept") : texts->GetFormattedString("replay_kept_in", {copy});
}

void RecordingPlayer::Close() {
    ReplayUIClosed.Raise();
    World::UnloadScene("ReplayScene");
}

void RecordingPlayer::OnDrag() {
    const long count = _videoPlayer->FrameCount();
    // Without frames or a slider range there is no position to seek to, and a zero maximum would
    // divide by zero.
    if (count <= 0 || !_slider || _slider->maxValue <= 0) return;
    // A slider at 25 of 100 over 200 frames seeks to frame 50.
    _videoPlayer->SetFrame(static_cast<long>(_slider->Value() / _slider->maxValue * static_cast<float>(count)));
}

void RecordingPlayer::OnFrame() {
    if (_slider) {
        const bool held = _slider->State() == SelectionState::Pressed;
        // Called only when the state changes, once at the press and once at the release.
        if (held != _isSliderDragged) held ? OnDragBegin() : OnDragEnd();
    }
    // While the slider is held its value is left alone; writing it would pull the handle back to
    // the video's position.
    if (_isSliderDragged || !_slider) return;
    const long count = _videoPlayer->FrameCount();
    // A recording of no frames keeps the slider at its start.
    const float at = count > 0 ? static_cast<float>(std::max<long>(0, _videoPlayer->Frame())) /
                                     static_cast<float>(count) * _slider->maxValue
                               : 0.f;
    _showingPosition = true;
    _slider->SetValue(at, false);
    _showingPosition = false;
}

}  // namespace kelto
