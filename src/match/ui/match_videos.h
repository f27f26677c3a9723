#pragma once
#include <functional>
#include <string>

namespace kelto {

/// The rewarded videos of the match's overlay, from the platform's video host. The answer comes once, in a later
/// frame, and may come after whoever asked is gone: callers hold only what they can check.
namespace MatchVideos {

bool Ready();
/// Asks for a video; `answer` gets whether it was watched. Without a video ready, it is told "not watched" at once.
void Show(const std::string& placement, std::function<void(bool watched)> answer);

}  // namespace MatchVideos

}  // namespace kelto
