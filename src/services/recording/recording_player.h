#pragma once
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace kelto {

class Slider;
class Text;
class VideoPlayer;
template <class T>
class Type;

/// The replay screen of the scene "ReplayScene": play and pause, two speeds, a scrub slider, share and close, over
/// the engine's video player. It tells the recorder of its opening, closing and share requests through static events.
class RecordingPlayer : public Component {
public:
    static void Describe(Type<RecordingPlayer>& type);

    enum class PlaybackSpeed { fastest = 200, fast = 150, normal = 100, slow = 50, slowest = 25 };

    static Event<> ReplayUIClosed;
    static Event<> ReplayUIOpened;
    static Event<> ReplayUIShareClicked;

    void SetVideoURL(const std::string& url);
    void PlayRecording();
    void PauseRecording();
    void SetSpeed();
    void Share();
    void Close();
    void OnDragBegin() { _isSliderDragged = true; }
    void OnDragEnd() { _isSliderDragged = false; }
    void OnDrag();

    bool Paused() const { return _paused; }
    PlaybackSpeed Speed() const { return speed; }

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowSpeed();

    Ref<VideoPlayer> _videoPlayer;
    Ref<SceneObject> _playButton;
    Ref<SceneObject> _pauseButton;
    Ref<Text> _speedText;
    Ref<Slider> _slider;
    Ref<Text> _sharedText;  // where the shared copy was kept
    bool _paused = true;
    bool _isSliderDragged = false;
    bool _showingPosition = false;  // the display moves the slider: that is no seek
    PlaybackSpeed speed = PlaybackSpeed::normal;
};

}  // namespace kelto
