/*
 * Pins down when VideoHost answers: a request is held until the next Frame call, answered there
 * once and then dropped.
 */
#include "engine/platform/video_host.h"

#include <gtest/gtest.h>

namespace kelto {
namespace {

TEST(VideoHost, AnswersWatchedOnceInTheNextFrameNotTheAskingOne) {
    VideoHost& host = VideoHost::Current();
    std::vector<std::string> answers;
    host.Request("coins", [&answers](const std::string& answer) { answers.push_back(answer); });
    EXPECT_TRUE(answers.empty());
    host.Frame();
    EXPECT_EQ(answers, std::vector<std::string>{"1"});
    host.Frame();
    EXPECT_EQ(answers.size(), 1u);
    // A request made from inside an answer waits for the frame after.
    host.Request("again", [&](const std::string&) {
        // This is added while the third Frame is delivering, so the fourth one answers it and the
        // count stays at 1 in between.
        host.Request("inner", [&answers](const std::string& answer) { answers.push_back("inner " + answer); });
    });
    host.Frame();
    EXPECT_EQ(answers.size(), 1u);
    host.Frame();
    EXPECT_EQ(answers.back(), "inner 1");
}

}  // namespace
}  // namespace kelto
