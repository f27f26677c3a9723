/*
 * Keeps copies of the server's networked objects on its clients, over ENet. The server sends
 * spawns, unspawns, remote calls and changed state; a client applies them, while messages from
 * clients are counted and not acted on. Poll drives both ends once a frame: it takes in events,
 * passes packets through Received to OnClient, sends changed state and flushes. One Net object
 * holds the connection, the clients and the spawned objects for the functions here. StartServer
 * must come before Spawn, and both starts first stop what was running.
 */
#include "engine/net/network.h"

#include <enet/enet.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/net/net_message.h"
#include "engine/net/network_behaviour.h"
#include "engine/net/network_identity.h"
#include "engine/scene/ref.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kelto::Network {
namespace {

// First byte of a message, followed in all four kinds by the object's net id. Both ends must agree
// on the numbers.
enum class Kind : uint8_t { Spawn = 1, Unspawn = 2, Rpc = 3, State = 4 };

struct Net {
    ENetHost* host = nullptr;
    ENetPeer* server = nullptr;  // a client's way to the server
    bool serving = false;
    bool joined = false;
    std::vector<ENetPeer*> clients;
    // Starts at 1 because 0 means not spawned. Stop does not reset it, so an object that keeps its
    // id through a restart does not clash with a new one.
    uint32_t nextNetId = 1;
    std::vector<Ref<NetworkIdentity>> spawned;  // the server's, in the order spawned
    Counts counts;
    double loss = 0;
    std::mt19937 random;
    std::function<SceneObject*(std::string_view, Vec3, float)> spawner;
    // Stays true through Stop, so that Poll is added to the frame just once.
    bool polled = false;
};

Net& N() {
    static Net net;
    return net;
}

SceneObject* FromTemplate(std::string_view assetId, Vec3 position, float angle) {
    SceneObject* made = Assets::Instantiate(assetId, position);
    if (made) made->SetAngle(angle);
    return made;
}

// The first start makes the engine serve the connection at the start of every frame.
void Prepare() {
    // The static runs the initialisation at the first start alone; later starts reuse its result.
    static bool initialised = enet_initialize() == 0;
    if (!initialised) Log::Error("The network could not be initialised");
    if (!N().polled) {
        N().polled = true;
        World::AddSystem(FramePhase::Input, 50, [] { Poll(); });
    }
    if (!N().spawner) N().spawner = FromTemplate;
    // Counts are cleared here and not in Stop, so they can still be read after the network stops.
    N().counts = {};
}

void Send(ENetPeer* peer, int channel, const NetworkWriter& message) {
    if (!peer) return;
    const enet_uint32 flags = channel == Unreliable ? 0 : ENET_PACKET_FLAG_RELIABLE;
    ENetPacket* packet = enet_packet_create(message.Data().data(), message.Size(), flags);
    // ENet takes over the packet only when it accepts it; a refused one must be freed here.
    if (enet_peer_send(peer, static_cast<enet_uint8>(channel), packet) != 0) {
        enet_packet_destroy(packet);
        return;
    }
    ++N().counts.sent;
}

void SendToClients(int channel, const NetworkWriter& message) {
    if (message.Size() > MaxMessage) {
        Log::Error(
            fmt::format("A network message of {} bytes is longer than any may be; it is not sent", message.Size()));
        return;
    }
    for (ENetPeer* client : N().clients) Send(client, channel, message);
}

// Used both by Spawn and for a client that joins later, so it carries the state as it is now. With
// an asset id of five letters and no behaviours it takes 25 bytes: 1 for the kind, 4 for the net
// id, 2 + 5 for the text, 12 for three floats and 1 for the count.
NetworkWriter SpawnMessage(NetworkIdentity& identity) {
    NetworkWriter message;
    message.U8(static_cast<uint8_t>(Kind::Spawn));
    message.U32(identity.NetId());
    message.Text(identity.assetId);
    const Vec3 at = identity.Owner().Position();
    message.Float(at.x);
    message.Float(at.y);
    message.Float(identity.Owner().Angle());
    const std::vector<NetworkBehaviour*> behaviours = identity.Owner().GetAll<NetworkBehaviour>();
    message.U8(static_cast<uint8_t>(behaviours.size()));
    for (NetworkBehaviour* behaviour : behaviours) {
        // Written apart first, because its length has to stand before it.
        NetworkWriter state;
        behaviour->OnSerialize(state, true);
        message.U16(static_cast<uint16_t>(state.Size()));
        message.Bytes(state.Data());
    }
    return message;
}

// The index is the place in GetAll's order, so both ends must hold the same behaviours in the same
// order, or a message reaches the wrong one.
NetworkBehaviour* BehaviourOf(NetworkIdentity& identity, int index) {
    const std::vector<NetworkBehaviour*> behaviours = identity.Owner().GetAll<NetworkBehaviour>();
    return index >= 0 && index < static_cast<int>(behaviours.size()) ? behaviours[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

// A counted run of bytes inside a message.
std::optional<std::span<const uint8_t>> Block(NetworkReader& reader) {
    std::optional<uint16_t> length = reader.U16();
    if (!length || reader.Rest().size() < *length) return std::nullopt;
    // A view into the packet, not a copy; it holds until Received destroys the packet.
    std::span<const uint8_t> block = reader.Rest().first(*length);
    // Skip it by reading it through.
    for (uint16_t i = 0; i < *length; ++i) reader.U8();
    return block;
}

// What a client does with a message from its server; false when it does not read whole.
bool OnClient(NetworkReader& reader) {
    std::optional<uint8_t> kind = reader.U8();
    std::optional<uint32_t> netId = reader.U32();
    if (!kind || !netId) return false;
    switch (static_cast<Kind>(*kind)) {
        case Kind::Spawn: {
            std::optional<std::string> assetId = reader.Text();
            std::optional<float> x = reader.Float(), y = reader.Float(), angle = reader.Float();
            std::optional<uint8_t> count = reader.U8();
            if (!assetId || !x || !y || !angle || !count) return false;
            // States are gathered first and the object made after, so that a message cut short
            // leaves no half-made object.
            std::vector<std::span<const uint8_t>> states;
            for (int i = 0; i < *count; ++i) {
                std::optional<std::span<const uint8_t>> state = Block(reader);
                if (!state) return false;
                states.push_back(*state);
            }
            // NaN or infinity would otherwise reach the object's position or angle.
            if (!reader.AtEnd() || !std::isfinite(*x) || !std::isfinite(*y) || !std::isfinite(*angle)) return false;
            if (NetworkIdentity::Find(*netId)) return true;  // the host made it itself
            SceneObject* made = N().spawner(*assetId, {*x, *y, 0}, *angle);
            NetworkIdentity* identity = made ? made->Get<NetworkIdentity>() : nullptr;
            if (!identity) {
                Log::Error(fmt::format("The network spawned '{}', which is no networked object", *assetId));
                if (made) SceneObject::Destroy(*made);
                return true;
            }
            AssignNetId(*identity, *netId);
            for (std::size_t i = 0; i < states.size(); ++i) {
                NetworkBehaviour* behaviour = BehaviourOf(*identity, static_cast<int>(i));
                NetworkReader state(states[i]);
                // A state that does not read counts as malformed, yet the object stays and the
                // later states are still applied. States beyond the behaviours here are passed
                // over.
                if (behaviour && !behaviour->OnDeserialize(state, true)) ++N().counts.malformed;
            }
            return true;
        }
        case Kind::Unspawn: {
            if (!reader.AtEnd()) return false;
            if (NetworkIdentity* identity = NetworkIdentity::Find(*netId))
                if (!N().serving) SceneObject::Destroy(identity->Owner());
            return true;
        }
        case Kind::Rpc: {
            std::optional<uint8_t> index = reader.U8();
            std::optional<uint32_t> rpcId = reader.U32();
            if (!index || !rpcId) return false;
            std::optional<std::span<const uint8_t>> arguments = Block(reader);
            if (!arguments || !reader.AtEnd()) return false;
            NetworkBehaviour::RpcHandler handler = NetworkBehaviour::FindRpc(*rpcId);
            // An unknown call makes the message malformed, while a missing object does not.
            if (!handler) return false;
            NetworkIdentity* identity = NetworkIdentity::Find(*netId);
            NetworkBehaviour* target = identity ? BehaviourOf(*identity, *index) : nullptr;
            if (!target) return true;  // gone before its call came
            NetworkReader read(*arguments);
            handler(*target, read);
            return true;
        }
        case Kind::State: {
            std::optional<uint8_t> index = reader.U8();
            std::optional<std::span<const uint8_t>> state = Block(reader);
            if (!index || !state || !reader.AtEnd()) return false;
            NetworkIdentity* identity = NetworkIdentity::Find(*netId);
            NetworkBehaviour* target = identity ? BehaviourOf(*identity, *index) : nullptr;
            if (!target || N().serving) return true;
            NetworkReader read(*state);
            return target->OnDeserialize(read, false);
        }
    }
    return false;
}

void Received(ENetEvent& event) {
    ENetPacket* packet = event.packet;
    ++N().counts.received;
    std::span<const uint8_t> bytes(packet->data, packet->dataLength);
    if (bytes.size() > MaxMessage) {
        ++N().counts.oversized;
    } else if (N().serving) {
        // A client speaks only to join; a call it sends is named, so that a wrong peer shows in the log.
        ++N().counts.refused;
        // Steps over the net id and the behaviour index, in the order SendRpc writes them, to
        // reach the call's id.
        NetworkReader reader(bytes);
        std::optional<uint8_t> kind = reader.U8();
        if (kind && static_cast<Kind>(*kind) == Kind::Rpc && reader.U32() && reader.U8())
            if (std::optional<uint32_t> rpcId = reader.U32())
                if (const std::string* name = NetworkBehaviour::RpcName(*rpcId))
                    Log::Error(fmt::format("RPC {} called on server.", *name));
    } else if (event.channelID == Unreliable && N().loss > 0 &&
               std::uniform_real_distribution<double>(0, 1)(N().random) < N().loss) {
        // A random number is drawn only for an unreliable message while loss is set, so other
        // traffic does not shift the seeded sequence. With a loss of 0.25, draws below 0.25 are
        // dropped. The message has already counted as received.
        ++N().counts.lost;
    } else if (event.peer != N().server) {
        ++N().counts.refused;
    } else {
        NetworkReader reader(bytes);
        if (!OnClient(reader)) ++N().counts.malformed;
    }
    enet_packet_destroy(packet);
}

// The server sends each changed variable, at most as often as its behaviour allows.
void SendState() {
    const double now = Time::RealNow();
    auto& spawned = N().spawned;
    // Objects destroyed since the last frame leave empty refs; removing them first lets the loop
    // use the rest untested.
    std::erase_if(spawned, [](const Ref<NetworkIdentity>& identity) { return !identity; });
    for (const Ref<NetworkIdentity>& identity : spawned) {
        int index = 0;
        for (NetworkBehaviour* behaviour : identity->Owner().GetAll<NetworkBehaviour>()) {
            // Counted before the skip below, so that a behaviour keeps its GetAll place, which
            // BehaviourOf looks up on the client.
            const int at = index++;
            // A change made too soon keeps its dirty bits and goes out later. With an interval of
            // 0.1 and a last send at 2.00, a change at 2.05 waits and is sent by a frame at 2.12.
            if (!behaviour->DirtyBits() || now - behaviour->lastStateSent < behaviour->GetNetworkSendInterval())
                continue;
            NetworkWriter state;
            behaviour->OnSerialize(state, false);
            NetworkWriter message;
            message.U8(static_cast<uint8_t>(Kind::State));
            message.U32(identity->NetId());
            message.U8(static_cast<uint8_t>(at));
            message.U16(static_cast<uint16_t>(state.Size()));
            message.Bytes(state.Data());
            SendToClients(std::clamp(behaviour->GetNetworkChannel(), 0, ChannelCount - 1), message);
            // Cleared with no clients too; one that joins later gets the state from SpawnMessage.
            behaviour->ClearDirtyBits();
            behaviour->lastStateSent = now;
        }
    }
}

}  // namespace

bool StartServer(uint16_t port, const std::string& address, int maxClients) {
    Stop();
    Prepare();
    ENetAddress bind{};
    if (enet_address_set_host_ip(&bind, address.c_str()) != 0) {
        Log::Error(fmt::format("The network cannot serve on '{}'", address));
        return false;
    }
    bind.port = port;
    N().host = enet_host_create(&bind, static_cast<size_t>(maxClients), ChannelCount, 0, 0);
    if (!N().host) {
        Log::Error(fmt::format("The network cannot serve on {}:{}", address, port));
        return false;
    }
    N().serving = true;
    return true;
}

bool StartClient(const std::string& host, uint16_t port) {
    Stop();
    Prepare();
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) {
        Log::Error(fmt::format("The network cannot find '{}'", host));
        return false;
    }
    address.port = port;
    // Without an address the host accepts no connections; its one peer is the server.
    N().host = enet_host_create(nullptr, 1, ChannelCount, 0, 0);
    if (!N().host) return false;
    // This only begins to connect: a true result means that the attempt is under way, and
    // Connected turns true when Poll sees the connect event.
    N().server = enet_host_connect(N().host, &address, ChannelCount, 0);
    if (!N().server) {
        Stop();
        return false;
    }
    return true;
}

void Stop() {
    Net& net = N();
    if (!net.host) return;
    // Leaves at once and raises no event on this side, so the fields are reset by hand below.
    for (ENetPeer* client : net.clients) enet_peer_disconnect_now(client, 0);
    if (net.server) enet_peer_disconnect_now(net.server, 0);
    enet_host_flush(net.host);
    enet_host_destroy(net.host);
    net.host = nullptr;
    net.server = nullptr;
    net.clients.clear();
    net.serving = false;
    net.joined = false;
    // The objects themselves stay in the scene with their ids; after a restart they must be
    // spawned again to reach clients.
    net.spawned.clear();
}

bool ServerActive() {
    return N().serving;
}

uint16_t ServerPort() {
    if (!N().serving || !N().host) return 0;
    ENetAddress bound{};
    // Asks the socket, so that a server started on port 0 reports the port the system chose.
    if (enet_socket_get_address(N().host->socket, &bound) != 0) return 0;
    return bound.port;
}

bool ClientActive() {
    // A server counts as its own client; a client counts from StartClient on, before it has
    // joined.
    return N().serving || N().server;
}

bool Connected() {
    return N().serving || N().joined;
}

int ConnectedClients() {
    return static_cast<int>(N().clients.size());
}

void Poll() {
    Net& net = N();
    if (!net.host) return;
    ENetEvent event;
    // A timeout of 0 takes what has arrived and does not wait. The host is tested again for each
    // event because handling one may lead to Stop, which destroys it.
    while (net.host && enet_host_service(net.host, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                if (net.serving) {
                    net.clients.push_back(event.peer);
                    for (const Ref<NetworkIdentity>& identity : net.spawned)
                        if (identity) Send(event.peer, Control, SpawnMessage(*identity));
                } else if (event.peer == net.server) {
                    net.joined = true;
                }
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                std::erase(net.clients, event.peer);
                // Also how a failed attempt to connect ends. The host remains until Stop, though
                // ClientActive is now false.
                if (event.peer == net.server) {
                    net.joined = false;
                    net.server = nullptr;
                }
                break;
            case ENET_EVENT_TYPE_RECEIVE: Received(event); break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
    if (net.serving) SendState();
    if (net.host) enet_host_flush(net.host);
}

void Spawn(SceneObject& object) {
    NetworkIdentity* identity = object.Get<NetworkIdentity>();
    if (!ServerActive() || !identity) {
        Log::Error(fmt::format("{} cannot be spawned: {}", object.Name(),
                               identity ? "no network server is active" : "it has no network identity"));
        return;
    }
    if (!identity->NetId()) AssignNetId(*identity, N().nextNetId++);
    N().spawned.emplace_back(identity);
    SendToClients(Control, SpawnMessage(*identity));
}

void Unspawn(SceneObject& object) {
    NetworkIdentity* identity = object.Get<NetworkIdentity>();
    if (ServerActive() && identity && identity->NetId()) {
        NetworkWriter message;
        message.U8(static_cast<uint8_t>(Kind::Unspawn));
        message.U32(identity->NetId());
        SendToClients(Control, message);
    }
    // Comes last, since the message needs the object's id.
    SceneObject::Destroy(object);
}

void SetSpawner(std::function<SceneObject*(std::string_view, Vec3, float)> spawner) {
    N().spawner = spawner ? std::move(spawner) : FromTemplate;
}

void SendRpc(NetworkBehaviour& from, uint32_t rpcId, const NetworkWriter& arguments, int channel) {
    NetworkIdentity* identity = from.Identity();
    if (!identity || !identity->NetId()) return;  // not spawned: nobody has a copy
    NetworkWriter message;
    message.U8(static_cast<uint8_t>(Kind::Rpc));
    message.U32(identity->NetId());
    message.U8(static_cast<uint8_t>(from.IndexOnObject()));
    message.U32(rpcId);
    message.U16(static_cast<uint16_t>(arguments.Size()));
    message.Bytes(arguments.Data());
    // Sent before the handler runs here, so a call made by the handler goes out after this one.
    SendToClients(std::clamp(channel, 0, ChannelCount - 1), message);
    // The host is a client of itself.
    if (NetworkBehaviour::RpcHandler handler = NetworkBehaviour::FindRpc(rpcId)) {
        NetworkReader read(arguments.Data());
        handler(from, read);
    }
}

const Counts& Statistics() {
    return N().counts;
}

void SimulateLoss(double fraction, uint32_t seed) {
    // 0 turns the loss off and 1 drops the unreliable messages a client receives; the same seed
    // gives the same draws.
    N().loss = fraction;
    N().random.seed(seed);
}

}  // namespace kelto::Network
