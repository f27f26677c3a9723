/*
 * Keeps the table that turns a network id back into its identity. `AssignNetId` fills it,
 * `OnDestroy` removes the entry, and `Find` drops one whose reference has gone empty.
 */
#include "engine/net/network_identity.h"

#include <unordered_map>

#include "engine/scene/field_codecs.h"
#include "engine/scene/ref.h"

namespace kelto {

KELTO_COMPONENT(NetworkIdentity);

namespace {
std::unordered_map<uint32_t, Ref<NetworkIdentity>>& Spawned() {
    static std::unordered_map<uint32_t, Ref<NetworkIdentity>> spawned;
    return spawned;
}
}  // namespace

void NetworkIdentity::Describe(Type<NetworkIdentity>& type) {
    type.Field("assetId", &NetworkIdentity::assetId);
}

NetworkIdentity* NetworkIdentity::Find(uint32_t netId) {
    auto found = Spawned().find(netId);
    if (found == Spawned().end()) return nullptr;
    if (!found->second) {
        Spawned().erase(found);
        return nullptr;
    }
    return found->second.Get();
}

void NetworkIdentity::OnDestroy() {
    if (_netId) Spawned().erase(_netId);
}

void AssignNetId(NetworkIdentity& identity, uint32_t netId) {
    // The old id must go first, or `Find` would still return this object under it; a new id of 0
    // only unregisters.
    if (identity._netId) Spawned().erase(identity._netId);
    identity._netId = netId;
    if (netId) Spawned()[netId] = Ref<NetworkIdentity>(&identity);
}

}  // namespace kelto
