/*
 * Exercises the big screen's recorder and replay on a hand-built pair of cameras and quads.
 * Captures go into a ring of tiles in an atlas; a replay moves the filming camera from tile centre
 * to tile centre, so the tests read its position and size to learn what is on show. The fixture
 * steps the world at a sixtieth of a second and waits on the capture count rather than on fixed
 * times. World and time scale are global, so they are reset around every test.
 */
#include "match/arena/bg_screen.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/components/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

/// The big screen's cameras and quads, as its template lays them out.
struct BigScreen : ::testing::Test {
    // Both pointers refer to components owned by the world; they are valid from SetUp until the
    // world is cleared.
    BgScreen* screen = nullptr;
    Camera* filming = nullptr;

    void SetUp() override {
        World::Clear();
        // One test pauses by setting the scale to 0, and a paused world captures nothing, which
        // would leave Capture waiting without end.
        Time::SetScale(1);
        SceneObject& root = SceneObject::Create("BgScreen");
        SceneObject& cameraObject = SceneObject::Create("BgScreenCamera", &root);
        filming = &cameraObject.Add<Camera>();
        SceneObject& recordObject = SceneObject::Create("RecordCamera", &root);
        Camera& record = recordObject.Add<Camera>();
        screen = &cameraObject.Add<BgScreen>();
        // The screen is added before its references are set, so all of them must be in place
        // before the first frame runs below.
        screen->screenCamera = *filming;
        screen->recordCamera = record;
        screen->bgScreenQuad = SceneObject::Create("Copy", &root);
        screen->recordQuad = SceneObject::Create("Atlas", &root);
        Frames(1);  // its first frame shows the whole arena
    }
    void TearDown() override {
        Time::SetScale(1);
        World::Clear();
        EXPECT_TRUE(Log::TakeFaults().empty());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) World::Frame(1.f / 60);
    }
    /// Every second frame captures one tile.
    void Capture(int tiles) {
        // While the ring has room, the growing count tells when a tile was caught. Once full, the
        // count stands still, so the remaining tiles are run blind at two frames each. From empty,
        // 342 tiles mean waiting for 300 and then 84 more frames.
        const int before = screen->RecordedFrameCount();
        while (screen->RecordedFrameCount() < std::min(before + tiles, BgScreen::Capacity)) Frames(1);
        for (int extra = before + tiles - BgScreen::Capacity; extra > 0; --extra) Frames(2);
    }
    Vec3 CameraAt() const { return filming->Owner().Position(); }
};

TEST_F(BigScreen, KeepsTheLastThreeHundredCapturesInARing) {
    Capture(300);
    EXPECT_EQ(screen->RecordedFrameCount(), 300);
    // The head is where the next capture goes: after tile 299 it has wrapped to 0.
    EXPECT_EQ(screen->RecordingHead(), 0);
    Capture(1);
    EXPECT_EQ(screen->RecordedFrameCount(), 300) << "the 301st overwrites the oldest";
    EXPECT_EQ(screen->RecordingHead(), 1);
}

TEST_F(BigScreen, NothingIsCapturedFollowedOrReplayedWhilePaused) {
    Capture(3);
    SceneObject& ball = SceneObject::Create("Ball");
    ball.SetPosition({70, 20, 0});
    screen->FollowTransform(ball);
    Time::SetScale(0);
    Frames(10);
    EXPECT_EQ(screen->RecordedFrameCount(), 3);
    // The follow request was accepted before the pause took hold of the frames, but the camera
    // moves only when time runs; one frame after the pause it is on the ball.
    EXPECT_NE(CameraAt().x, 70);
    Time::SetScale(1);
    Frames(1);
    EXPECT_EQ(CameraAt().x, 70);
    EXPECT_EQ(CameraAt().y, 20);
}

TEST_F(BigScreen, AReplayShowsTheCapturesInOrderAndThenGoesLive) {
    Capture(10);
    ASSERT_TRUE(screen->CanShowRecording());
    screen->StartPlayback();
    EXPECT_FALSE(screen->CanShowRecording());
    EXPECT_EQ(screen->PlaybackHead(), 0);
    std::vector<Vec3> shown;
    Vec3 last = CameraAt();
    // The limit of 40 frames only stops a replay that never ends; ten captures need about 20.
    for (int i = 0; i < 40 && screen->Playing(); ++i) {
        Frames(1);
        // Neighbouring tiles have different centres, so a moved camera marks a new tile. The
        // Playing check leaves out the jump back to the live view at the end.
        if (screen->Playing() && (last.x != CameraAt().x || last.y != CameraAt().y)) shown.push_back(CameraAt());
        last = CameraAt();
    }
    ASSERT_EQ(shown.size(), 9u) << "the tenth step ends the replay before its tile shows";
    for (int tile = 0; tile < 9; ++tile) {
        EXPECT_EQ(shown[tile].x, BgScreen::TileCentre(tile).x) << tile;
        EXPECT_EQ(shown[tile].y, BgScreen::TileCentre(tile).y) << tile;
    }
    EXPECT_EQ(screen->RecordedFrameCount(), 0) << "leaving the replay discards the captures";
    EXPECT_TRUE(screen->CanShowRecording());
    EXPECT_EQ(filming->orthographicSize, screen->farAwayCameraSize);
}

// Frames played without drawing put nothing into the atlas: their steps of a replay show the arena live, the
// drawn ones their tiles, and the replay takes as long either way.
TEST_F(BigScreen, AReplayOfUndrawnFramesShowsTheArenaLiveInsteadOfEmptyTiles) {
    // Undrawn captures still count, otherwise Capture would never return here.
    World::SetDrawing(false);
    Capture(4);
    World::SetDrawing(true);
    Capture(4);
    screen->StartPlayback();
    std::vector<Vec3> shown;  // at each step of the replay
    std::vector<float> sizes;
    // Steps are told apart by the playback head, not by camera movement as above, because the live
    // steps all leave the camera at the same place.
    for (int i = 0, head = screen->PlaybackHead(); i < 40 && screen->Playing(); ++i) {
        Frames(1);
        if (!screen->Playing() || screen->PlaybackHead() == head) continue;
        head = screen->PlaybackHead();
        shown.push_back(CameraAt());
        sizes.push_back(filming->orthographicSize);
    }
    ASSERT_EQ(shown.size(), 7u) << "the eighth step ends the replay before its tile shows";
    for (int tile = 0; tile < 7; ++tile) {
        // Tiles 0 to 3 were caught with drawing off, tiles 4 to 6 with it on.
        const bool drawn = tile >= 4;
        EXPECT_EQ(shown[tile].x, drawn ? BgScreen::TileCentre(tile).x : 0) << tile;
        EXPECT_EQ(shown[tile].y, drawn ? BgScreen::TileCentre(tile).y : 0) << tile;
        EXPECT_EQ(sizes[tile], drawn ? screen->replayCameraSize : screen->farAwayCameraSize) << tile;
    }
}

TEST_F(BigScreen, AFullRingReplaysFromTheTileAfterTheNextCapture) {
    Capture(300 + 42);
    // 342 captures in 300 places leave the head at 342 - 300 = 42, which is also the oldest tile.
    // Playback skips that one and starts at 43.
    ASSERT_EQ(screen->RecordingHead(), 42);
    screen->StartPlayback();
    EXPECT_EQ(screen->PlaybackHead(), 43);
    // No frame has run since StartPlayback, so the zoom is set by the call itself.
    EXPECT_EQ(filming->orthographicSize, screen->replayCameraSize);
}

TEST_F(BigScreen, FollowingDuringAReplayEndsItButOutsideOneKeepsTheCaptures) {
    SceneObject& car = SceneObject::Create("Car");
    Capture(5);
    screen->FollowTransform(car);
    // Outside a replay, following only moves the camera; the same call during one, below, throws
    // the captures away.
    EXPECT_EQ(screen->RecordedFrameCount(), 5);
    screen->StartPlayback();
    screen->FollowTransform(car);
    EXPECT_FALSE(screen->Playing());
    EXPECT_EQ(screen->RecordedFrameCount(), 0);
    EXPECT_EQ(filming->orthographicSize, screen->closeUpCameraSize);
    SceneObject::Destroy(car);
    // The screen needs frames to notice that its target is gone.
    Frames(2);
    EXPECT_FALSE(screen->Following()) << "a followed object that is gone gives the whole arena back";
}

TEST(BigScreenDuration, CountsWholeSecondsAtHalfTheTargetFrameRate) {
    struct Case {
        int captures, targetFrameRate;
        float seconds;
    };
    // At 60 there are 30 captures a second: 299 / 30 is 9.97, cut to 9, and 29 / 30 is cut to 0.
    // Rates of 0 and -1 count as 60. At 30, 90 / 15 gives 6.
    for (const Case& c : {Case{299, 60, 9}, Case{299, 0, 9}, Case{299, -1, 9}, Case{90, 30, 6}, Case{29, 60, 0}})
        EXPECT_EQ(BgScreen::RecordingDuration(c.captures, c.targetFrameRate), c.seconds)
            << c.captures << " at " << c.targetFrameRate;
}

}  // namespace
}  // namespace kelto
