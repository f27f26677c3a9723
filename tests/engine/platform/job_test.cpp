#include "engine/platform/job.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "support/child_process.h"

namespace kelto {
namespace {

using namespace std::chrono_literals;

/// Counts to a number, or throws, or waits until it is let go.
class Counting : public ResultJob<int> {
public:
    explicit Counting(int to, bool fails = false) : _to(to), _fails(fails) {}
    std::atomic<bool> letGo{true};
    std::atomic<int> runs{0};

private:
    int Compute() override {
        ++runs;
        while (!letGo) std::this_thread::sleep_for(1ms);
        if (_fails) throw std::runtime_error("the counter broke");
        int sum = 0;
        for (int i = 1; i <= _to; ++i) sum += i;
        return sum;
    }

    int _to;
    bool _fails;
};

TEST(Job, RunsOnAWorkerAndHandsBackItsResult) {
    auto job = std::make_shared<Counting>(100);
    job->letGo = false;
    job->Start();
    job->Start();
    // The main thread goes on while the work waits.
    EXPECT_FALSE(job->IsDone());
    EXPECT_FALSE(job->Result());
    job->letGo = true;
    ASSERT_TRUE(job->WaitFor(5s));
    EXPECT_EQ(job->Result(), 5050);
    EXPECT_FALSE(job->Failure());
    EXPECT_EQ(job->runs, 1);
}

TEST(Job, AnExceptionIsAFailureAndTheJobStillFinishes) {
    auto job = std::make_shared<Counting>(3, true);
    job->Start();
    ASSERT_TRUE(job->WaitFor(5s));
    EXPECT_EQ(job->Failure(), "the counter broke");
    EXPECT_FALSE(job->Result());
}

TEST(Job, OutlivesTheCodeThatStartedIt) {
    auto job = std::make_shared<Counting>(10);
    job->letGo = false;
    job->Start();
    const std::weak_ptr<Counting> watched = job;
    auto keep = job;
    job.reset();
    keep->letGo = true;
    keep.reset();
    // The worker held the job until it finished, and then let it go.
    for (int i = 0; i < 2500 && !watched.expired(); ++i) std::this_thread::sleep_for(2ms);
    EXPECT_TRUE(watched.expired());
}

TEST(Job, AStuckWorkerDoesNotDelayExit) {
    const auto start = std::chrono::steady_clock::now();
    const int code = testing::RunInChild([]() -> int {
        auto job = std::make_shared<Counting>(1);
        job->letGo = false;
        job->Start();
        std::this_thread::sleep_for(10ms);
        std::exit(0);  // through the static destructors, as a player's quit does
    });
    EXPECT_EQ(code, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

}  // namespace
}  // namespace kelto
