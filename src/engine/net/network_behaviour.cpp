/*
 * Keeps two process-wide tables, call ids to names and handlers and class names to state channels,
 * and lets calls out only on the server. Lookups answer an unknown key with null or -1 and add no
 * entry. A call leaves through `Network::SendRpc`, which gets the behaviour itself, the id and the
 * written arguments.
 */
#include "engine/net/network_behaviour.h"

#include <map>

#include "engine/base/log.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"

namespace kelto {

namespace {
struct Rpc {
    std::string name;
    NetworkBehaviour::RpcHandler handler = nullptr;
};
// Built on first use, so registrations made during static initialisation find the table ready,
// whatever order the files initialise in.
std::map<uint32_t, Rpc>& Rpcs() {
    static std::map<uint32_t, Rpc> rpcs;
    return rpcs;
}
std::map<std::string, int>& Scripts() {
    static std::map<std::string, int> scripts;
    return scripts;
}
}  // namespace

void NetworkBehaviour::RegisterRpc(uint32_t id, std::string name, RpcHandler handler) {
    // A second registration of an id replaces the first.
    Rpcs()[id] = {std::move(name), handler};
}

const std::string* NetworkBehaviour::RpcName(uint32_t id) {
    auto found = Rpcs().find(id);
    return found == Rpcs().end() ? nullptr : &found->second.name;
}

NetworkBehaviour::RpcHandler NetworkBehaviour::FindRpc(uint32_t id) {
    auto found = Rpcs().find(id);
    return found == Rpcs().end() ? nullptr : found->second.handler;
}

void NetworkBehaviour::RegisterScript(std::string className, int channel) {
    Scripts()[std::move(className)] = channel;
}

int NetworkBehaviour::ScriptChannel(const std::string& className) {
    auto found = Scripts().find(className);
    return found == Scripts().end() ? -1 : found->second;
}

NetworkIdentity* NetworkBehaviour::Identity() const {
    return Get<NetworkIdentity>();
}

int NetworkBehaviour::IndexOnObject() const {
    int index = 0;
    // The third networked behaviour gets 2; other components are not counted.
    for (NetworkBehaviour* behaviour : Owner().GetAll<NetworkBehaviour>()) {
        if (behaviour == this) return index;
        ++index;
    }
    return -1;
}

void NetworkBehaviour::SendRpc(uint32_t id, const NetworkWriter& arguments, int channel) {
    if (!Network::ServerActive()) {
        const std::string* name = RpcName(id);
        Log::Error(fmt::format("RPC Function {} called on client.", name ? *name : std::to_string(id)));
        return;
    }
    Network::SendRpc(*this, id, arguments, channel);
}

}  // namespace kelto
