#include "match/arena/bg_screen.h"

#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/draw_codecs.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "match/arena/arena_background.h"

namespace kelto {
namespace {

constexpr int GameTargetFrameRate = 60;     // the frames a second the game aims at
constexpr float LiveZ = -10, ReplayZ = -9;  // the screen camera's depth in front of the arena, and of the atlas
constexpr Vec3 CanvasScale{1, 1, 1};

}  // namespace

KELTO_COMPONENT(BgScreen);

void BgScreen::Describe(Type<BgScreen>& type) {
    type.Field("screenCamera", &BgScreen::screenCamera, Required)
        .Field("recordCamera", &BgScreen::recordCamera, Required)
        .Field("bgScreenQuad", &BgScreen::bgScreenQuad, Required)
        .Field("recordQuad", &BgScreen::recordQuad, Required)
        .Field("closeUpCameraSize", &BgScreen::closeUpCameraSize)
        .Field("farAwayCameraSize", &BgScreen::farAwayCameraSize)
        .Field("replayCameraSize", &BgScreen::replayCameraSize)
        .Field("canvasPrefab", &BgScreen::canvasPrefab)
        .Operation("ViewWholeScene", &BgScreen::ViewWholeScene)
        .Operation("StartPlayback", &BgScreen::StartPlayback)
        .Operation("StopPlayback", &BgScreen::StopPlayback);
}

void BgScreen::OnCreate() {
    PinQuads();
    // It draws only on the frames that capture.
    if (recordCamera) recordCamera->SetEnabled(false);
}

void BgScreen::PinQuads() {
    // The atlas lies far below every arena, where only this screen's camera looks during a replay; the copy of the
    // picture lies further down still, seen by the record camera alone. Both stay put wherever the screen stands.
    if (recordQuad) recordQuad->SetPosition(RecordQuadPosition);
    if (bgScreenQuad) bgScreenQuad->SetPosition(CopyPosition);
}

void BgScreen::OnStart() {
    PinQuads();
    ShowOnBackdrop();
    GetCanvas();
    ViewWholeScene();
}

void BgScreen::AttachToBackdrop(ArenaBackground& backdrop) {
    _backdrop = backdrop;
    // The overlay of the old backdrop goes with it.
    if (_canvas) SceneObject::Destroy(*_canvas);
    _canvas = nullptr;
    ShowOnBackdrop();
    if (SceneObject* canvas = GetCanvas()) canvas->SetActive(_playback);
}

ArenaBackground* BgScreen::Backdrop() {
    if (!_backdrop)
        if (auto* found = World::FindObjectOfType<ArenaBackground>()) _backdrop = *found;
    return _backdrop.Get();
}

void BgScreen::ShowOnBackdrop() {
    if (!screenCamera || screenCamera->targetTexture.sprite.empty()) return;
    ArenaBackground* backdrop = Backdrop();
    SceneObject* holder = backdrop ? backdrop->ScreenPlaceHolder() : nullptr;
    SceneObject* picture = holder ? holder->Find("Picture") : nullptr;
    auto* renderer = picture ? picture->Get<SpriteRenderer>() : nullptr;
    if (!renderer) return;
    if (std::optional<Sprite> filmed = FindSprite(screenCamera->targetTexture.sprite)) renderer->sprite = *filmed;
}

Vec3 BgScreen::TileCentre(int tile) {
    const float left = RecordQuadPosition.x - ScreenWidth * RecordingWidth * 0.5f;
    const float bottom = RecordQuadPosition.y - ScreenHeight * RecordingHeight * 0.5f;
    return {left + ScreenWidth * (tile % RecordingWidth) + ScreenWidth * 0.5f,
            bottom + ScreenHeight * (tile / RecordingWidth) + ScreenHeight * 0.5f, 0};
}

void BgScreen::FollowTransform(SceneObject& target) {
    StopPlayback();
    _transformToFollow = target;
    _following = true;
    if (screenCamera) screenCamera->orthographicSize = closeUpCameraSize;
}

void BgScreen::ViewWholeScene() {
    StopPlayback();
    _following = false;
    _transformToFollow = nullptr;
    if (!screenCamera) return;
    screenCamera->orthographicSize = farAwayCameraSize;
    SceneObject& camera = screenCamera->Owner();
    camera.SetPosition({0, 0, camera.Position().z});
}

void BgScreen::StartPlayback() {
    if (SceneObject* canvas = GetCanvas(); canvas && !canvas->ActiveSelf()) canvas->SetActive(true);
    _recordingAlreadyViewed = true;
    _recordedFramesPlayed = 0;
    _following = false;
    _playback = true;
    _playbackHead = _recordingFull ? (_recordingHead + 1) % Capacity : 0;
    if (recordCamera) recordCamera->SetEnabled(false);
    if (!screenCamera) return;
    SceneObject& camera = screenCamera->Owner();
    camera.SetPosition({camera.Position().x, camera.Position().y, ReplayZ});
    screenCamera->orthographicSize = replayCameraSize;
}

void BgScreen::StopPlayback() {
    if (!_playback) return;
    _playback = false;
    _recordedFrameCount = 0;
    _recordingHead = 0;
    _recordingFull = false;
    _recordingAlreadyViewed = false;
    // The overlay says "replay": it goes with the replay.
    if (_canvas) _canvas->SetActive(false);
    if (!screenCamera) return;
    SceneObject& camera = screenCamera->Owner();
    camera.SetPosition({camera.Position().x, camera.Position().y, LiveZ});
}

float BgScreen::RecordingDuration(int captures, int targetFrameRate) {
    const int perSecond = targetFrameRate > 0 ? targetFrameRate / 2 : 30;
    if (perSecond <= 0) return 0;
    return static_cast<float>(captures / perSecond);
}

float BgScreen::GetRecordingDuration() const {
    return RecordingDuration(_recordedFrameCount, GameTargetFrameRate);
}

SceneObject* BgScreen::GetCanvas() {
    if (_canvas && _canvas->Parent()) return _canvas.Get();
    if (_canvas) SceneObject::Destroy(*_canvas);
    _canvas = nullptr;
    if (!canvasPrefab) return nullptr;
    ArenaBackground* backdrop = Backdrop();
    SceneObject* holder = backdrop ? backdrop->ScreenPlaceHolder() : nullptr;
    // Without a backdrop's screen there is nowhere to show it; a later call tries again.
    if (!holder || !holder->Parent()) return nullptr;
    SceneObject* made = &Assets::Instantiate(*canvasPrefab, {}, holder->Parent());
    made->SetPosition(backdrop->GetScreenPosition());
    made->SetLocalScale(CanvasScale);
    made->SetActive(false);
    _canvas = *made;
    return made;
}

void BgScreen::OnLateFrame() {
    if (Time::Scale() == 0) return;  // paused: nothing followed, captured or replayed
    if (_following) {
        if (!_transformToFollow) {
            ViewWholeScene();
        } else if (screenCamera) {
            SceneObject& camera = screenCamera->Owner();
            const Vec3 at = _transformToFollow->Position();
            camera.SetPosition({at.x, at.y, camera.Position().z});
        }
    }
    if (_playback) {
        if (_previousFrameSkipped) {
            PlaybackStep();
            _previousFrameSkipped = false;
        } else {
            _previousFrameSkipped = true;
        }
        return;
    }
    if (_previousFrameSkipped) {
        Capture();
        _previousFrameSkipped = false;
    } else {
        if (recordCamera) recordCamera->SetEnabled(false);
        _previousFrameSkipped = true;
    }
}

void BgScreen::Capture() {
    if (recordCamera && bgScreenQuad) {
        // The record camera's view is the atlas, a unit a pixel: moving it puts the copy of the picture on the tile.
        const int column = _recordingHead % RecordingWidth, row = _recordingHead / RecordingWidth;
        const Vec3 quad = bgScreenQuad->Position();
        const float halfWidth = ScreenWidth * RecordingWidth * 0.5f, halfHeight = ScreenHeight * RecordingHeight * 0.5f;
        SceneObject& camera = recordCamera->Owner();
        camera.SetPosition({quad.x + halfWidth - ScreenWidth * column - ScreenWidth * 0.5f,
                            quad.y + halfHeight - ScreenHeight * row - ScreenHeight * 0.5f, camera.Position().z});
        recordCamera->SetEnabled(true);
    }
    _tileDrawn[static_cast<size_t>(_recordingHead)] = World::Drawing();
    if (++_recordingHead >= Capacity) {
        _recordingHead = 0;
        _recordingFull = true;
    }
    if (_recordedFrameCount < Capacity) ++_recordedFrameCount;
}

void BgScreen::PlaybackStep() {
    const bool drawn = _tileDrawn[static_cast<size_t>(_playbackHead)];
    if (screenCamera) {
        SceneObject& camera = screenCamera->Owner();
        if (drawn) {
            const Vec3 tile = TileCentre(_playbackHead);
            camera.SetPosition({tile.x, tile.y, ReplayZ});
            screenCamera->orthographicSize = replayCameraSize;
        } else {
            // Nothing to play back: the whole arena as it is, without the replay's badge.
            camera.SetPosition({0, 0, LiveZ});
            screenCamera->orthographicSize = farAwayCameraSize;
        }
    }
    if (_canvas) _canvas->SetActive(drawn);
    _playbackHead = (_playbackHead + 1) % Capacity;
    ++_recordedFramesPlayed;
    // The tile placed last is not shown: the replay ends in this step.
    if (_recordedFramesPlayed >= _recordedFrameCount) ViewWholeScene();
}

}  // namespace kelto
