#pragma once
#include "engine/net/network_behaviour.h"
#include "engine/scene/ref.h"

namespace kelto {

template <class T>
class Type;

/// Sends the turn of one object from the server every `syncInterval` and applies it on the clients.
class SyncConstant : public NetworkBehaviour {
public:
    static void Describe(Type<SyncConstant>& type);
    static constexpr uint32_t TransmitDataId = 0xacfc98af;

    Ref<SceneObject> observable;
    double nextTransmitTime = 0;  // real seconds
    float syncInterval = 0.1f;
    float networkRotation = 0;

    int GetNetworkChannel() const override { return 2; }
    void TransmitData();
    /// The angle, in degrees, as a client receives it.
    void RpcTransmitData(float rotation);

private:
    void OnFrame() override;
};

}  // namespace kelto
