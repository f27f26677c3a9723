#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Marks an object that the networking spawns on every client: the template it is made from there, and the id the
/// server gave it. Its `NetworkBehaviour`s are told apart by their order on the object.
class NetworkIdentity : public Component {
public:
    static void Describe(Type<NetworkIdentity>& type);

    std::string assetId;  // the template a client makes it from

    /// 0 until spawned.
    uint32_t NetId() const { return _netId; }
    /// The spawned object with this id, or none.
    static NetworkIdentity* Find(uint32_t netId);

private:
    friend void AssignNetId(NetworkIdentity& identity, uint32_t netId);
    void OnDestroy() override;
    uint32_t _netId = 0;
};

/// For the networking alone.
void AssignNetId(NetworkIdentity& identity, uint32_t netId);

}  // namespace kelto
