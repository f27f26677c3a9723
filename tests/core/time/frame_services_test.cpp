/*
 * Drives the per-frame events, real-time waits, worker-thread jobs and log calls with frames
 * stepped by hand. Routines run on a host component and move on as World::Frame is called, while a
 * job works on its own thread and reports its end on the main one, so the job test mixes real
 * sleeping with frames. The time scale and the debug flag are shared by the program, and tests set
 * the value they need.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "core/time/coroutine_utils.h"
#include "core/time/update_manager.h"
#include "core/utilities/debug.h"
#include "core/utilities/threaded_job.h"
#include "engine/base/build_flags.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

using namespace std::chrono_literals;

TEST(UpdateManager, PassesEachFrameOnWithItsGameDeltaAndRunsWithoutSubscribers) {
    SceneObject::Create("Updates").Add<UpdateManager>();
    World::Frame(0.1f);  // nobody listens: the events' own empty handlers run
    std::vector<std::string> log;
    // Only its address matters: it names the subscriber, so Remove can find the handlers again.
    const int key = 0;
    UpdateManager::OnUpdate.Add(&key, [&] { log.push_back("update"); });
    UpdateManager::OnUpdateDeltaTime.Add(&key, [&](float delta) { log.push_back(std::to_string(delta)); });
    UpdateManager::OnLateUpdate.Add(&key, [&] { log.push_back("late"); });
    // A stopped game still gets its frames, with a delta of 0 instead of 0.1.
    Time::SetScale(0);
    World::Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"update", std::to_string(0.f), "late"}));
    // The events are static and outlive the test, while the handlers refer to its local log.
    UpdateManager::OnUpdate.Remove(&key);
    UpdateManager::OnUpdateDeltaTime.Remove(&key);
    UpdateManager::OnLateUpdate.Remove(&key);
}

struct Host : Component {};

TEST(CoroutineUtils, WaitsRealSecondsAtTimeScaleZeroAndNotAtAllForZero) {
    auto& host = SceneObject::Create("Host").Add<Host>();
    EXPECT_FALSE(host.Start(CoroutineUtils::WaitForUnscaledSeconds(0)).Running());
    Time::SetScale(0);
    RoutineHandle waiting = host.Start(CoroutineUtils::WaitForUnscaledSeconds(0.5f));
    // 0.3 is short of the 0.5 asked for; the second frame makes it 0.6.
    World::Frame(0.3f);
    EXPECT_TRUE(waiting.Running());
    World::Frame(0.3f);
    EXPECT_FALSE(waiting.Running());
}

/// Sums on the worker; counts its finishing on the main thread.
class SumJob : public ThreadedJob {
public:
    explicit SumJob(bool fail) : _fail(fail) {}
    int sum = 0;
    int finished = 0;

private:
    void ThreadFunction() override {
        if (_fail) throw std::runtime_error("the work failed");
        // Summed in a local first, so the lock is held just for the write to the shared member.
        int total = 0;
        for (int i = 1; i <= 100; ++i) total += i;
        auto guard = Guard();
        sum = total;
    }
    void OnFinished() override { ++finished; }
    bool _fail;
};

TEST(ThreadedJob, IsDoneAfterItsWorkEvenWhenTheWorkFailsAndFinishesOncePerUpdate) {
    for (bool fail : {false, true}) {
        auto job = std::make_shared<SumJob>(fail);
        auto& host = SceneObject::Create("Host").Add<Host>();
        job->Start();
        RoutineHandle waiting = host.Start(job->WaitFor());
        // The worker needs real time and the waiting routine needs frames; the limit of 200 keeps
        // a stuck job from hanging the test.
        for (int i = 0; i < 200 && waiting.Running(); ++i) {
            std::this_thread::sleep_for(2ms);
            World::Frame(1.f / 60);
        }
        EXPECT_FALSE(waiting.Running()) << fail;
        EXPECT_EQ(job->finished, 1);
        EXPECT_EQ(job->Failure().has_value(), fail);
        if (!fail) {
            EXPECT_EQ(job->sum, 5050);
        }
        // OnFinished comes with each Update on a finished job, so another call raises the count
        // from 1 to 2.
        EXPECT_TRUE(job->Update());
        EXPECT_EQ(job->finished, 2);
    }
}

TEST(ThreadObject, RunsItsCallsOnAWorker) {
    auto job = std::make_shared<ThreadObject>();
    std::atomic<std::thread::id> ranOn;
    job->AsyncCall.push_back([&] { ranOn = std::this_thread::get_id(); });
    job->Start();
    // The base's timed wait blocks this thread, unlike the routine of the same name that frames
    // drive.
    ASSERT_TRUE(job->Job::WaitFor(2s));
    EXPECT_TRUE(job->Update());
    EXPECT_NE(ranOn.load(), std::this_thread::get_id());
}

TEST(Debug, ErrorsAreLoggedInEveryBuildAndTheRestOnlyInDebugBuilds) {
    for (bool debug : {false, true}) {
        SetDebugBuild(debug);
        ::testing::internal::CaptureStderr();
        Debug::Log("plain");
        Debug::LogWarning("careful");
        Debug::LogError("broken");
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(printed.find("broken"), std::string::npos);
        EXPECT_EQ(printed.find("plain") != std::string::npos, debug);
        EXPECT_EQ(printed.find("careful") != std::string::npos, debug);
    }
}

}  // namespace
}  // namespace kelto
