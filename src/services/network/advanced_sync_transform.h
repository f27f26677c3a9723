#pragma once
#include <deque>

#include "services/network/sync_transform.h"

namespace kelto {

/// A `SyncTransform` that sends twice as often and shows each client the bodies a fixed step in the past, between
/// the two snapshots that enclose that moment, instead of chasing the latest pose.
class AdvancedSyncTransform : public SyncTransform {
public:
    using DescribedBase = SyncTransform;
    static void Describe(Type<AdvancedSyncTransform>& type);

    struct Snapshot {
        std::vector<TransformInfo> transforms;  // one per observed body
        double time = 0;                        // real seconds it arrived
    };
    /// Snapshots waiting beyond this many are dropped, oldest first: a server that floods a client cannot make it
    /// hold more.
    static constexpr std::size_t MaxWaiting = 64;

    float interpolationStep = 0.1f;  // seconds in the past the client shows
    std::deque<Snapshot> snapshots;  // not yet used, oldest first
    Snapshot previousSnapshot;
    Snapshot currentSnapshot;
    Snapshot nextSnapshot;
    bool extrapolate = false;

    void SetTransforms(const std::vector<float>& positionsX, const std::vector<float>& positionsY,
                       const std::vector<float>& rotations, const std::vector<float>& velocitiesX,
                       const std::vector<float>& velocitiesY) override;
    Vec3 GetVelocity() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void LerpPosition() override;
};

}  // namespace kelto
