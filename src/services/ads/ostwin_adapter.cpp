#include "services/ads/ostwin_adapter.h"

#include <cstdint>
#include <utility>

#include "core/utilities/debug.h"
#include "engine/platform/video_host.h"

namespace kelto {
namespace {

struct Waiting {
    std::function<void()> action;
    uint64_t request = 0;  // the request the action belongs to; an answer to an older one is not for it
};

Waiting& Pending() {
    static Waiting pending;
    return pending;
}

uint64_t& LastRequest() {
    static uint64_t last = 0;
    return last;
}

/// The host answers each request on its own; only the answer to the latest request may run the waiting action.
void Answer(uint64_t request, const std::string& ret) {
    if (request != LastRequest()) {
        Debug::Log("OstwinOrvane:onReward: an answer to a replaced request: " + ret);
        return;
    }
    OstwinAdapter::OnReward(ret);
}

}  // namespace

void OstwinAdapter::ShowRewardVideoAd(std::function<void()> action) {
    const uint64_t request = ++LastRequest();
    Pending() = {std::move(action), request};
    VideoHost::Current().Request("ShowRewardVideoAd", [request](const std::string& ret) { Answer(request, ret); });
}

void OstwinAdapter::OnReward(const std::string& ret) {
    Debug::Log("OstwinOrvane:onReward:" + ret);
    if (ret != "1" || !Pending().action) return;
    // Taken before it runs: a second "1" for the same video must not pay twice.
    auto action = std::exchange(Pending().action, nullptr);
    action();
}

bool OstwinAdapter::Waiting() {
    return static_cast<bool>(Pending().action);
}

void OstwinAdapter::ShowInterstitial() {
    // Nothing is paid for an interstitial, so its answer is not waited for.
    VideoHost::Current().Request("ShowInterstitial", [](const std::string&) {});
}

// This platform's host has no banners, native panels or reward panel: those requests have nowhere to go.
void OstwinAdapter::ShowBanner(int) {}
void OstwinAdapter::HideBanner() {}
void OstwinAdapter::ShowTopNative() {}
void OstwinAdapter::CloseRewardPanel() {}

std::string OstwinAdapter::GetJavaValue(const std::string&, const std::string&) {
    return {};
}

}  // namespace kelto
