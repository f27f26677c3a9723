/*
 * Drives routines, references and events through a live World, one fixed frame at a time, and
 * compares what they logged with the exact order expected. Routines are coroutines started on a
 * Host component: they run at once to their first wait, then go on from within World::Frame. The
 * Ref and Event tests turn on the same timing, since a destroyed object lasts until the frame
 * ends.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

constexpr float Frame60 = 1.f / 60;

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) World::Frame(Frame60);
}

struct Host : Component {
    std::vector<std::string> log;
};

// With steps = 3, Start logs "step 0", the next two frames log "step 1" and "step 2", and the
// third logs "done". That makes four entries, and later frames add none.
Routine Count(Host* host, int steps) {
    for (int i = 0; i < steps; ++i) {
        host->log.push_back("step " + std::to_string(i));
        co_await NextFrame();
    }
    host->log.push_back("done");
}

TEST(Routine, FirstStepRunsInsideStartThenOnePerFrame) {
    auto& host = SceneObject::Create("Host").Add<Host>();
    host.Start(Count(&host, 3));
    EXPECT_EQ(host.log, std::vector<std::string>{"step 0"});
    RunFrames(1);
    EXPECT_EQ(host.log.size(), 2u);
    RunFrames(5);
    EXPECT_EQ(host.log.back(), "done");
    EXPECT_EQ(host.log.size(), 4u);
}

Routine DestroyOwnHost(Host* host) {
    host->log.push_back("before");
    SceneObject::Destroy(host->Owner());
    co_await NextFrame();
    host->log.push_back("after");  // never: the host is gone by the next frame
}

// The flag ends true only if the routine ran past SetActive and was never resumed after its wait,
// which would set it back to false.
Routine DeactivateOwnHost(Host* host, bool* ranOn) {
    host->Owner().SetActive(false);
    *ranOn = true;  // the step goes on to its next wait, then the routine dies
    co_await NextFrame();
    *ranOn = false;
}

TEST(Routine, DestroyingOrDeactivatingItsOwnHostEndsIt) {
    auto& host = SceneObject::Create("Host").Add<Host>();
    // The plain reference dangles once the host is destroyed, so its log cannot be read
    // afterwards. The Ref can still be asked, and the empty fault list shows that the routine
    // ended quietly.
    Ref<Host> ref(host);
    host.Start(DestroyOwnHost(&host));
    RunFrames(3);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Log::TakeFaults().empty());

    auto& other = SceneObject::Create("Other").Add<Host>();
    bool ranOn = false;
    other.Start(DeactivateOwnHost(&other, &ranOn));
    RunFrames(3);
    EXPECT_TRUE(ranOn);
}

Routine WaitGame(Host* host, float seconds) {
    co_await Seconds(seconds);
    host->log.push_back("game");
}

Routine WaitReal(Host* host, float seconds) {
    co_await RealSeconds(seconds);
    host->log.push_back("real");
}

TEST(Routine, RealSecondsStepAtTimeScaleZeroAndGameSecondsDoNot) {
    auto& host = SceneObject::Create("Host").Add<Host>();
    // The scale is global to the World, so it has to be put back to 1 below. At scale 0, 60 frames
    // are one real second, enough for the real wait of 0.5 s, while game time stands still. The 40
    // frames after that give about 0.67 s of game time.
    Time::SetScale(0);
    host.Start(WaitGame(&host, 0.5f));
    host.Start(WaitReal(&host, 0.5f));
    RunFrames(60);
    EXPECT_EQ(host.log, std::vector<std::string>{"real"});
    Time::SetScale(1);
    RunFrames(40);
    EXPECT_EQ(host.log, (std::vector<std::string>{"real", "game"}));
}

Routine Inner(Host* host) {
    host->log.push_back("inner");
    co_await NextFrame();
    host->log.push_back("inner done");
}

Routine Outer(Host* host) {
    co_await Inner(host);
    host->log.push_back("outer done");
}

// Start runs through Outer into Inner as far as Inner's wait. When Inner ends, Outer resumes
// within the same frame, so one frame logs both endings.
TEST(Routine, AwaitingAnotherGoesOnInTheFrameItEnds) {
    auto& host = SceneObject::Create("Host").Add<Host>();
    host.Start(Outer(&host));
    EXPECT_EQ(host.log, std::vector<std::string>{"inner"});
    RunFrames(1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"inner", "inner done", "outer done"}));
}

TEST(Ref, ReadsAsNoneOnceDestroyedAndThrowsWhenFollowed) {
    auto& object = SceneObject::Create("Doomed");
    Ref<SceneObject> ref(object);
    SceneObject::Destroy(object);
    EXPECT_TRUE(ref);  // destruction takes effect at the end of the frame
    EXPECT_EQ(World::Find("Doomed"), nullptr);  // but lookups skip it at once
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_THROW((void)ref->Name(), DeadReference);
    // A new object in the freed slot is not mistaken for the old one.
    auto& reborn = SceneObject::Create("Reborn");
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<SceneObject>(reborn));
}

struct Thrower : Component {
    Ref<SceneObject> gone;
    int frames = 0;
    void OnFrame() override {
        // Counted before the reference is followed, so a frame whose hook throws still counts. The
        // target lives through the first frame, and the throws come after that.
        ++frames;
        (void)gone->Name();
    }
};

TEST(Ref, ADeadReferenceInAHookIsAFaultAndTheFrameGoesOn) {
    auto& doomed = SceneObject::Create("Doomed");
    auto& thrower = SceneObject::Create("Thrower").Add<Thrower>();
    thrower.gone = &doomed;
    SceneObject::Destroy(doomed);
    RunFrames(3);
    EXPECT_EQ(thrower.frames, 3);
    auto faults = Log::TakeFaults();
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find("Thrower"), std::string::npos);
}

TEST(Event, HandlersThatChangeTheListWhileRaisedAndOwnersThatDie) {
    Event<int> event;
    std::vector<std::string> calls;
    auto& owner = SceneObject::Create("Owner");
    // Only the addresses of these serve, as keys for adding and removing handlers.
    static int keyA, keyB, keyC;
    event.Add(&keyA, [&](int n) {
        calls.push_back("a" + std::to_string(n));
        event.Remove(&keyB);                                                    // removed before it runs: skipped
        event.Add(&keyC, [&](int m) { calls.push_back("c" + std::to_string(m)); });  // added: from the next raise
        // The condition stops the recursion after one nested raise, as n is 2 there.
        if (n == 1) event.Raise(2);                                             // re-entrant
    });
    event.Add(&keyB, [&](int) { calls.push_back("b"); });
    event.Add(owner, [&](int) { calls.push_back("owned"); });
    event.Raise(1);
    // The nested raise runs "a2", "owned" and "c2", because the first keyC handler was added
    // before it began. The outer raise then goes on to "owned" and leaves out both keyC handlers,
    // which were added after it started.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "owned", "c2", "owned"}));
    calls.clear();
    SceneObject::Destroy(owner);
    RunFrames(1);
    event.Raise(3);
    // Adding under a key already in use keeps both handlers, so "c3" comes twice. The third one,
    // added during this raise, waits, and the dead owner's handler is gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "c3", "c3"}));
}

}  // namespace
}  // namespace kelto
