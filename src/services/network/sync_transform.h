#pragma once
#include <initializer_list>
#include <vector>

#include "engine/base/math.h"
#include "engine/net/network_behaviour.h"
#include "engine/scene/ref.h"

namespace kelto {

class NetworkReader;
class Rigidbody2D;
template <class T>
class Type;

/// Keeps the physics bodies of a networked prop and its parts in step: the server sends their poses every
/// `transmitInterval`; each client freezes its copies and moves them towards the poses received, interpolating within
/// an interval, running on by the received velocity for one more and jumping to the latest pose after a longer
/// silence. Idle while no network is active.
class SyncTransform : public NetworkBehaviour {
public:
    static void Describe(Type<SyncTransform>& type);

    /// The pose of one observed body.
    struct TransformInfo {
        Vec2 position;
        Vec3 velocity;       // z is 0
        float rotation = 0;  // degrees about z
        float angularVelocity = 0;
    };

    static constexpr uint32_t ProvidePositionId = 0xfd0bbc29;
    static constexpr uint32_t ProvideDetailedPositionId = 0x77cd9af9;
    static constexpr uint32_t OriginalRotationBit = 1;

    int playerNumber = 0;
    float originalRotation = 0;  // given to every observed object on a client as it is collected
    bool isServer = false;
    float transmitInterval = 0.1f;  // seconds between two sends
    float networkFrameDone = 0;     // on a client: time since the last poses, in intervals
    bool useAdvancedSynchronization = false;
    std::vector<TransformInfo> startTransforms;
    std::vector<TransformInfo> destinationTransforms;
    bool snap = false;
    std::vector<Ref<SceneObject>> children;  // the observed objects, in the order collected
    double nextTransmitTime = 0;             // real seconds
    double lastUpdateTime = 0;               // real seconds
    bool syncAngularVelocities = false;
    float lastPacket = 0;

    float NetworkoriginalRotation() const { return originalRotation; }
    void SetNetworkoriginalRotation(float degrees);

    /// Calls whose arrays did not match the observed bodies or held a number that is none, dropped so far.
    static int DroppedCalls();

    int GetNetworkChannel() const override { return 2; }
    void OnSerialize(NetworkWriter& writer, bool initial) const override;
    bool OnDeserialize(NetworkReader& reader, bool initial) override;

    void AddRigidbodiesToObserve(SceneObject& object);
    void AddRigidbodyToObserve(SceneObject& object);
    void TransmitPosition();
    /// The poses of a remote call, one entry per observed body in every array.
    virtual void SetTransforms(const std::vector<float>& positionsX, const std::vector<float>& positionsY,
                               const std::vector<float>& rotations, const std::vector<float>& velocitiesX,
                               const std::vector<float>& velocitiesY);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    virtual void LerpPosition();
    /// The observed body at an index, or none once it is gone (the indices stay).
    Rigidbody2D* BodyAt(std::size_t index) const;
    void Place(std::size_t index, Vec2 position, float degrees) const;
    static void CountDropped();
    /// Whether a client takes these arrays as poses: one entry per observed body each, every number finite. A call
    /// that does not fit is counted as dropped.
    bool TakesPoses(std::initializer_list<const std::vector<float>*> arrays) const;

private:
    friend struct SyncTransformCalls;
    std::vector<TransformInfo> _lastSent;  // what a body that is gone still sends, so that the indices hold
};

/// Between the two angles along the shorter arc, not held to 0..1: past 1 it runs on beyond `to`.
float LerpAngleUnclamped(float from, float to, float t);

}  // namespace kelto
