#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace kelto {

class NetworkBehaviour;
class NetworkWriter;
class SceneObject;

/// The high-level networking of a match shared by several devices. One process hosts as the server, and is a client
/// of itself too; others join it as clients. The server spawns objects that carry a `NetworkIdentity` on every
/// client, calls its behaviours' remote operations on them and keeps their synchronised variables. Clients send
/// nothing but their joining: whatever else a server receives is refused. Everything runs on the main thread, in the
/// input step of each frame. Nothing starts it unless asked.
namespace Network {

/// What went over the wire, and what was dropped on arrival.
struct Counts {
    uint64_t sent = 0;
    uint64_t received = 0;
    uint64_t lost = 0;       // by the simulated loss of a test
    uint64_t malformed = 0;  // short, damaged or of an unknown kind
    uint64_t oversized = 0;  // longer than any message may be
    uint64_t refused = 0;    // sent by a client, or meant for a role this process does not have
};

/// Channels: 0 loses what does not arrive in time (poses), 1 and 2 deliver everything in order (spawns, state).
enum Channel : uint8_t { Unreliable = 0, Control = 1, State = 2 };
inline constexpr int ChannelCount = 3;
/// The longest message; anything longer arriving is dropped.
inline constexpr std::size_t MaxMessage = 1200;

/// Hosts on the address and port (loopback unless given; port 0 takes a free one, see `ServerPort`); false when it
/// cannot bind.
bool StartServer(uint16_t port, const std::string& address = "127.0.0.1", int maxClients = 8);
/// Joins a server; the connection completes in later frames (`Connected`).
bool StartClient(const std::string& host, uint16_t port);
/// Leaves or closes the match; spawned objects stay as they are.
void Stop();

bool ServerActive();
/// The port the server listens on; 0 when none does.
uint16_t ServerPort();
/// Also on the host, which is a client of itself.
bool ClientActive();
/// A client that the server has taken; the host always.
bool Connected();
int ConnectedClients();

/// Serves the connection now: what arrived, then the state of changed variables. The frame does it by itself.
void Poll();

/// Makes an object that carries a `NetworkIdentity` on every client, now and for clients that join later (server).
void Spawn(SceneObject& object);
/// Destroys a spawned object here and on every client (server).
void Unspawn(SceneObject& object);
/// How a client makes the object a spawn names: from the template of the identity's `assetId`, by default.
void SetSpawner(std::function<SceneObject*(std::string_view assetId, Vec3 position, float angle)> spawner);

/// Sends a remote call of a behaviour to every client, and to the host's own (server).
void SendRpc(NetworkBehaviour& from, uint32_t rpcId, const NetworkWriter& arguments, int channel);

const Counts& Statistics();
/// Drops this share of the messages arriving on the unreliable channel, drawn from the seed: for tests of a lossy
/// network. 0 turns it off.
void SimulateLoss(double fraction, uint32_t seed);

}  // namespace Network
}  // namespace kelto
