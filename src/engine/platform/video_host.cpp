#include "engine/platform/video_host.h"

#include <utility>
#include <vector>

namespace kelto {
namespace {

/// Shows nothing and says every video was watched, one frame after it was asked for.
class AnsweringHost : public VideoHost {
public:
    void Request(std::string, std::function<void(const std::string&)> answer) override {
        _asked.push_back(std::move(answer));
    }
    bool IsReady() const override { return true; }
    /// Runs as a frame begins, so what was asked during the last frame is answered now, never in the asking frame.
    void Frame() override {
        auto due = std::exchange(_asked, {});
        for (auto& answer : due) answer("1");
    }

private:
    std::vector<std::function<void(const std::string&)>> _asked;
};

std::unique_ptr<VideoHost>& Host() {
    static std::unique_ptr<VideoHost> host = std::make_unique<AnsweringHost>();
    return host;
}

}  // namespace

VideoHost& VideoHost::Current() {
    return *Host();
}

void VideoHost::Use(std::unique_ptr<VideoHost> host) {
    if (host) Host() = std::move(host);
}

}  // namespace kelto
