#pragma once
#include <string>

namespace kelto {

/// An ad service that plays rewarded videos for `AdsHelper`.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    virtual void Initialize() = 0;
    /// Plays a video; the network reports its end with `AdsHelper::RewardPlayer`.
    virtual void Show(const std::string& placementId) = 0;
    virtual bool IsAdReady() const = 0;
};

/// The game's own network: always ready, and every video counts as watched the moment it is asked for.
class OrvaneAdNetwork : public IAdNetwork {
public:
    void Initialize() override {}
    void Show(const std::string& placementId) override;
    bool IsAdReady() const override { return true; }

private:
    /// A video ends: the game runs at full speed again and the helper pays.
    static void AdCallback();
};

}  // namespace kelto
