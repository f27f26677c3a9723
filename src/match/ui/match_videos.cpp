/*
 * Passes video requests to the platform's VideoHost and turns its text result into a yes or no:
 * only the exact text "1" counts as watched.
 */
#include "match/ui/match_videos.h"

#include "engine/platform/video_host.h"

namespace kelto::MatchVideos {

bool Ready() {
    return VideoHost::Current().IsReady();
}

void Show(const std::string& placement, std::function<void(bool watched)> answer) {
    if (!Ready()) {
        if (answer) answer(false);
        return;
    }
    VideoHost::Current().Request(placement, [answer = std::move(answer)](const std::string& result) {
        if (answer) answer(result == "1");
    });
}

}  // namespace kelto::MatchVideos
