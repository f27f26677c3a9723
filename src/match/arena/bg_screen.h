#pragma once
#include <bitset>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class ArenaBackground;
class Camera;
class Template;

/// The arena's big screen: its camera films the match close up on a followed object or as a whole, and every second
/// frame a small copy of the picture goes into a ring of 300 tiles of one atlas, ten seconds at 60 frames a second.
/// On request the screen plays the tiles back in order as an instant replay and then returns to live pictures. A
/// tile captured in a frame that was not drawn holds no picture: its step of the replay shows the arena live.
/// Sits on "BgScreenCamera" of "Scene/BgScreen", next to the camera it steers.
class BgScreen : public Component {
public:
    static void Describe(Type<BgScreen>& type);

    // Tile size in units and pixels, and the ring's grid: tile i lies in column i % 15 and row i / 15.
    static constexpr int ScreenWidth = 118, ScreenHeight = 50;
    static constexpr int RecordingWidth = 15, RecordingHeight = 20;
    static constexpr int Capacity = RecordingWidth * RecordingHeight;
    /// Where the atlas is shown for the replays, far below any arena; tiles run right and up from its corner.
    static constexpr Vec3 RecordQuadPosition{0, -2000, 0};
    static constexpr Vec3 CopyPosition{0, -4000, 0};

    /// Follows the transform at the close-up size; ends a replay.
    void FollowTransform(SceneObject& target);
    /// The whole arena at the far-away size; ends a replay.
    void ViewWholeScene();
    void StartPlayback();
    /// Ends a running replay and discards the captures; nothing outside a replay.
    void StopPlayback();
    /// No replay has been started since the captures were last discarded.
    bool CanShowRecording() const { return !_recordingAlreadyViewed; }
    /// Whole seconds held, at half the game's target frame rate a second.
    float GetRecordingDuration() const;
    /// Whole seconds that `captures` make at half of `targetFrameRate` a second; 30 a second without a target.
    static float RecordingDuration(int captures, int targetFrameRate);
    /// A new round's backdrop: its screen shows this camera's picture, and the overlay moves to it.
    void AttachToBackdrop(ArenaBackground& backdrop);
    /// The overlay shown while replaying, made on first use beside the backdrop's big screen.
    SceneObject* GetCanvas();

    bool Following() const { return _following; }
    bool Playing() const { return _playback; }
    int RecordedFrameCount() const { return _recordedFrameCount; }
    int RecordingHead() const { return _recordingHead; }
    int PlaybackHead() const { return _playbackHead; }
    /// The world centre of tile i of the atlas as shown below the arena.
    static Vec3 TileCentre(int tile);

    // Set in content.
    Ref<Camera> screenCamera;
    Ref<Camera> recordCamera;  // sees only the copy of the picture, and draws into the atlas without clearing
    Ref<SceneObject> bgScreenQuad;
    float closeUpCameraSize = 60, farAwayCameraSize = 160, replayCameraSize = ScreenHeight / 2.f;
    Ref<SceneObject> recordQuad;  // shows the atlas to the screen camera for the replays
    const Template* canvasPrefab = nullptr;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void PinQuads();
    ArenaBackground* Backdrop();
    /// The backdrop's big screen ("Picture" under its screen) shows what this camera films.
    void ShowOnBackdrop();
    void Capture();
    void PlaybackStep();

    Ref<SceneObject> _transformToFollow;
    Ref<SceneObject> _canvas;
    Ref<ArenaBackground> _backdrop;
    bool _following = false;
    bool _playback = false;
    int _playbackHead = 0;
    int _recordedFramesPlayed = 0;
    bool _recordingAlreadyViewed = false;
    int _recordingHead = 0;
    bool _recordingFull = false;
    int _recordedFrameCount = 0;
    bool _previousFrameSkipped = false;
    std::bitset<Capacity> _tileDrawn;  // the capture went into the atlas: its frame was drawn
};

}  // namespace kelto
