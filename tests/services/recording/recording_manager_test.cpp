/*
 * Places a RecordingManager in an otherwise empty world and checks which of its calls reach an
 * IVideoRecorder. FakeRecorder writes "start", "stop" and "play" into the fixture's vector, so a
 * test can compare one ordered list. The fixture clears the world before and after a test, and its
 * teardown fails a test that leaves a logged fault behind. The last test needs no manager: it
 * checks how RecorderConfig bounds the motion factor.
 */
#include "services/recording/recording_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "services/recording/video_recorder.h"

namespace kelto {
namespace {

struct FakeRecorder final : IVideoRecorder {
    // Refers to the fixture's vector, because the manager takes the fake over by unique_ptr and
    // the log has to be readable from outside it.
    std::vector<std::string>& calls;
    bool supported = true;
    explicit FakeRecorder(std::vector<std::string>& log) : calls(log) {}
    bool IsSupported() override { return supported; }
    void Initialize(const RecorderConfig&) override {}
    void SetMetaData() override {}
    // Reports the start of playback at once, inside the call, and drops the second callback.
    void PlayLastRecording(std::function<void()> started, std::function<void()>) override {
        calls.push_back("play");
        if (started) started();
    }
    void StartRecording() override { calls.push_back("start"); }
    void StopRecording() override { calls.push_back("stop"); }
    void PauseRecording() override {}
    void ResumeRecording() override {}
    void StartBroadcasting() override {}
    void StopBroadcasting() override {}
    std::string GetThumbnail() override { return {}; }
    void GetClips(const std::string&, std::function<void()>) override {}
    void Share() override {}
    std::string GetVideoURL() override { return {}; }
};

struct Recording : ::testing::Test {
    RecordingManager* manager = nullptr;
    std::vector<std::string> calls;
    void SetUp() override {
        World::Clear();
        manager = &SceneObject::Create("RecordingManager").Add<RecordingManager>();
    }
    void TearDown() override {
        World::Clear();
        // Read after the clear, so faults logged while the objects go down count too.
        EXPECT_TRUE(Log::TakeFaults().empty());
    }
};

TEST_F(Recording, WithoutARecorderNothingRecordsAndTheReplayIsNotOffered) {
    EXPECT_FALSE(manager->IsSupported());
    manager->StartRecordingVideo();
    manager->StartRecordingVideo();
    EXPECT_FALSE(manager->IsRecording()) << "a start that reaches no recorder starts nothing";
    manager->StopRecordingVideo();
    manager->ShowRecordedVideo();
    EXPECT_FALSE(manager->IsRecording());
}

TEST_F(Recording, StartAndStopReachTheRecorderOnceEach) {
    manager->SetActiveVideoRecorder(std::make_unique<FakeRecorder>(calls));
    EXPECT_TRUE(manager->IsSupported());
    manager->StartRecordingVideo();
    manager->StartRecordingVideo();  // already recording
    EXPECT_TRUE(manager->IsRecording());
    manager->StopRecordingVideo();
    manager->StopRecordingVideo();  // not recording any more
    manager->ShowRecordedVideo();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "stop", "play"}));
}

TEST_F(Recording, ARecorderThatCannotRecordOnTheDeviceIsNotOffered) {
    auto recorder = std::make_unique<FakeRecorder>(calls);
    // Set before the move, after which the test has no pointer of its own to the fake.
    recorder->supported = false;
    manager->SetActiveVideoRecorder(std::move(recorder));
    EXPECT_FALSE(manager->IsSupported());
}

TEST_F(Recording, ALateStopWaitsItsGameSeconds) {
    manager->SetActiveVideoRecorder(std::make_unique<FakeRecorder>(calls));
    manager->StartRecordingVideo();
    manager->LateStopRecording(0.3f);
    // 15 frames of 1/60 s make 0.25 s, short of the 0.3 s delay; the 6 further frames below bring
    // it to 0.35 s. Both checks stay three frames away from the deadline, so rounding in the
    // summed steps cannot tip them.
    for (int i = 0; i < 15; ++i) World::Frame(1.f / 60);
    EXPECT_TRUE(manager->IsRecording()) << "a quarter of a second in";
    for (int i = 0; i < 6; ++i) World::Frame(1.f / 60);
    EXPECT_FALSE(manager->IsRecording());
}

TEST(RecorderSettings, KeepTheMotionFactorWithinZeroAndOne) {
    EXPECT_EQ(RecorderConfig(1.5f, 30, 1).MotionFactor(), 1.f);
    EXPECT_EQ(RecorderConfig(-0.2f, 30, 1).MotionFactor(), 0.f);
    EXPECT_EQ(RecorderConfig(0.4f, 24, 0.5f).MotionFactor(), 0.4f);
    EXPECT_EQ(RecorderConfig().MotionFactor(), 0.7f);
}

}  // namespace
}  // namespace kelto
