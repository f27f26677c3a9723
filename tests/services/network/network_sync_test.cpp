// Networked props: a server and a client in two processes on loopback keep them in step over a lossy link, and what
// arrives damaged, oversized or from the wrong side is dropped and counted.
#include <enet/enet.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/net/net_message.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "services/network/advanced_sync_transform.h"
#include "services/network/network_tag.h"
#include "services/network/sync_constant.h"
#include "services/network/sync_transform.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

constexpr float FrameSeconds = 1.f / 60;
constexpr float PhysicsStep = 0.02f;

// The port a raw host was given when it asked for any.
uint16_t PortOf(ENetHost* host) {
    ENetAddress bound{};
    enet_socket_get_address(host->socket, &bound);
    return bound.port;
}

void Prepare() {
    Assets::SetContentFolder("test-content");
    Assets::Load<PhysicsSettings2D>("Physics")->Apply();
}

SceneObject& Box(const char* name, Vec2 at, Vec2 size) {
    SceneObject& box = SceneObject::Create(name);
    box.SetPosition(at);
    box.Add<BoxCollider2D>().SetSize(size);
    return box;
}

// Frames in step with the other process: each side runs frame k only once the other has run frame k - 1, so both
// live the same moments however loaded the machine is. What the server sends in a frame leaves at the start of its
// next, and a client takes it at the start of its own next.
class LockstepFrames {
public:
    LockstepFrames(int tell, int hear) : _tell(tell), _hear(hear) {}
    void Next() {
        if (_frame > 0) {
            int other = -1;
            if (read(_hear, &other, sizeof other) != sizeof other || other != _frame - 1) _broken = true;
        }
        World::Frame(FrameSeconds);
        if (write(_tell, &_frame, sizeof _frame) != sizeof _frame) _broken = true;
        ++_frame;
        // The datagrams just flushed are on their way; loopback hands them over within microseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    int Frame() const { return _frame; }
    bool Broken() const { return _broken; }

private:
    int _tell, _hear;
    int _frame = 0;
    bool _broken = false;
};

// One line a body a frame: frame, object id, body, x, y.
void LogPoses(std::ostream& out, int frame) {
    for (SyncTransform* sync : World::FindObjectsOfType<SyncTransform>()) {
        NetworkIdentity* identity = sync->Identity();
        if (!identity || !identity->NetId()) continue;
        for (std::size_t i = 0; i < sync->children.size(); ++i)
            if (sync->children[i])
                if (auto* body = sync->children[i]->Get<Rigidbody2D>())
                    out << frame << ' ' << identity->NetId() << ' ' << i << ' ' << body->Position().x << ' '
                        << body->Position().y << '\n';
    }
}

int RunClient(uint16_t port, int tell, int hear, int frames, const std::string& log) {
    Network::SimulateLoss(0.05, 7);
    if (!Network::StartClient("127.0.0.1", port)) return 10;
    for (int i = 0; i < 2000 && !Network::Connected(); ++i) {
        World::Frame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::ofstream out(log);
    LockstepFrames lockstep(tell, hear);
    while (lockstep.Frame() < frames) {
        lockstep.Next();
        LogPoses(out, lockstep.Frame());
    }
    if (lockstep.Broken()) return 12;
    const Network::Counts counts = Network::Statistics();
    out << "# lost " << counts.lost << " received " << counts.received << " malformed " << counts.malformed << '\n';
    Network::Stop();
    return Network::Statistics().malformed == 0 ? 0 : 11;
}

struct Sample {
    float x, y;
};
using Track = std::map<int, Sample>;  // by frame
std::map<std::pair<int, int>, Track> ReadTracks(const std::string& file, std::string* footer = nullptr) {
    std::map<std::pair<int, int>, Track> tracks;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("#")) {
            if (footer) *footer = line;
            continue;
        }
        std::istringstream fields(line);
        int frame, id, body;
        Sample at;
        fields >> frame >> id >> body >> at.x >> at.y;
        tracks[{id, body}][frame] = at;
    }
    return tracks;
}

TEST(NetworkSync, ServerAndClientProcessesKeepPropsInStepOverALossyLink) {
    Prepare();
    testing::TemporaryFolder folder;
    const int frames = static_cast<int>(60 / FrameSeconds);  // a minute of play
    ASSERT_TRUE(Network::StartServer(0));
    const uint16_t port = Network::ServerPort();
    ASSERT_NE(port, 0);
    Box("Floor", {0, -110}, {1200, 20});
    Box("Left", {-500, 0}, {20, 600});
    Box("Right", {500, 0}, {20, 600});
    // One crate before the client joins, so that it learns of it on joining.
    Network::Spawn(*Assets::Instantiate("Net/Crate", {-200, 0, 0}));

    const std::string clientLog = (folder / "client.txt").string();
    int toClient[2], toServer[2];
    ASSERT_EQ(pipe(toClient), 0);
    ASSERT_EQ(pipe(toServer), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        World::Clear();
        Network::Stop();
        _exit(RunClient(port, toServer[1], toClient[0], frames, clientLog));
    }
    // The client joins before the lockstep begins.
    for (int i = 0; i < 2000 && Network::ConnectedClients() == 0; ++i) {
        World::Frame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::ofstream serverLog(folder / "server.txt");
    LockstepFrames paced(toClient[1], toServer[0]);
    std::vector<SceneObject*> crates;
    while (paced.Frame() < frames) {
        paced.Next();
        const int frame = paced.Frame();
        if (frame % 120 == 0 && crates.size() < 4) {
            crates.push_back(Assets::Instantiate("Net/Crate", {-150.f + 100 * crates.size(), 100, 0}));
            Network::Spawn(*crates.back());
        }
        // A kick now and then keeps them tumbling.
        if (frame % 90 == 45)
            for (SceneObject* crate : crates)
                crate->Get<Rigidbody2D>()->SetVelocity({Random::Range(-150.f, 150.f), Random::Range(100.f, 220.f)});
        LogPoses(serverLog, frame);
    }
    serverLog.close();
    EXPECT_FALSE(paced.Broken());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    Network::Stop();
    ASSERT_TRUE(WIFEXITED(status)) << "the client died";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "the client failed (10: could not start, 11: malformed messages, 12: out of step)";

    std::string footer;
    auto server = ReadTracks((folder / "server.txt").string());
    auto client = ReadTracks(clientLog, &footer);
    ASSERT_EQ(server.size(), 10u) << "five crates of two bodies each";
    EXPECT_EQ(client.size(), server.size()) << "the client saw every body";
    // The client shows each body as it was an interpolation step ago. Its pose must be one the server's body had
    // within a physics step of that moment (the frame a snapshot takes to arrive counts in).
    const int behind = static_cast<int>(std::lround(0.1 / FrameSeconds));
    const int slack = static_cast<int>(std::ceil(PhysicsStep / FrameSeconds)) + 1;
    int samples = 0, outOfStep = 0;
    double worst = 0;
    for (const auto& [body, track] : client) {
        const Track& truth = server[body];
        for (const auto& [frame, shown] : track) {
            if (frame < 600) continue;  // a body is settled in once its first snapshots are in
            double nearest = 1e9, fastest = 0;
            for (int f = frame - behind - slack; f <= frame - behind + slack; ++f) {
                auto found = truth.find(f), after = truth.find(f + 1);
                if (found == truth.end()) continue;
                nearest = std::min<double>(nearest, std::hypot(found->second.x - shown.x, found->second.y - shown.y));
                if (after != truth.end())
                    fastest = std::max<double>(
                        fastest, std::hypot(after->second.x - found->second.x, after->second.y - found->second.y) /
                                     FrameSeconds);
            }
            if (nearest > 1e8) continue;
            ++samples;
            // What the body covers in one physics step at its speed then; a body at rest may be off by a little.
            const double step = std::max(0.5, fastest * PhysicsStep);
            worst = std::max(worst, nearest / step);
            if (nearest > step) ++outOfStep;
        }
    }
    EXPECT_GT(samples, 20000);
    // Only where two snapshots in a row were lost does a client run on by velocity and then wait, as the sync
    // is meant to; a bounce in such a gap puts it a few steps off for a moment.
    EXPECT_LE(outOfStep, samples / 200) << "of " << samples << " samples; the worst was " << worst
                                        << " physics steps away; " << footer;
    EXPECT_LT(worst, 10) << "no body runs away";
    std::printf("%d samples, %d out of step, the worst %.2f steps from the server's path; client %s\n", samples,
                outOfStep, worst, footer.c_str());
}

// A raw peer of the transport, which says whatever a test wants it to.
struct RawPeer {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    ~RawPeer() {
        if (host) enet_host_destroy(host);
    }
    void Service() {
        ENetEvent event;
        while (enet_host_service(host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) peer = event.peer;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
    }
    void Send(const std::vector<uint8_t>& bytes, uint8_t channel) {
        enet_peer_send(peer, channel, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host);
    }
};

void Frames(int count, RawPeer& raw) {
    for (int i = 0; i < count; ++i) {
        raw.Service();
        World::Frame(FrameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::vector<uint8_t> Bytes(const NetworkWriter& writer) {
    return writer.Data();
}

TEST(NetworkSync, AClientDropsAndCountsWhatArrivesDamagedOversizedOrShort) {
    Prepare();
    enet_initialize();
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = 0;
    RawPeer server;
    server.host = enet_host_create(&address, 2, Network::ChannelCount, 0, 0);
    ASSERT_TRUE(server.host);
    const uint16_t port = PortOf(server.host);
    ASSERT_TRUE(Network::StartClient("127.0.0.1", port));
    for (int i = 0; i < 200 && (!server.peer || !Network::Connected()); ++i) Frames(1, server);
    ASSERT_TRUE(Network::Connected());

    // A crate the client makes for real, then calls on it that do not fit its two bodies.
    NetworkWriter spawn;
    spawn.U8(1);
    spawn.U32(7);
    spawn.Text("Net/Crate");
    spawn.Float(0);
    spawn.Float(0);
    spawn.Float(0);
    spawn.U8(0);
    server.Send(Bytes(spawn), 1);
    Frames(10, server);
    ASSERT_TRUE(NetworkIdentity::Find(7));
    auto call = [](uint32_t rpc, std::vector<std::vector<float>> arrays) {
        NetworkWriter arguments;
        for (const auto& values : arrays) arguments.Floats(values);
        NetworkWriter message;
        message.U8(3);
        message.U32(7);
        message.U8(0);
        message.U32(rpc);
        message.U16(static_cast<uint16_t>(arguments.Size()));
        message.Bytes(arguments.Data());
        return message.Data();
    };
    const float nan = std::nanf("");
    const int droppedBefore = SyncTransform::DroppedCalls();
    server.Send(call(SyncTransform::ProvidePositionId, {{1}, {2}, {0}, {0}, {0}}), 0);  // one body of two
    server.Send(call(SyncTransform::ProvidePositionId, {{1, 2}, {nan, 2}, {0, 0}, {0, 0}, {0, 0}}), 0);  // none
    server.Send(call(SyncTransform::ProvidePositionId, {{1, 2}, {2, 3}}), 0);  // two arrays of five
    Frames(10, server);
    EXPECT_EQ(SyncTransform::DroppedCalls() - droppedBefore, 3);
    auto* crate = NetworkIdentity::Find(7)->Get<AdvancedSyncTransform>();
    ASSERT_TRUE(crate);
    EXPECT_TRUE(crate->snapshots.empty()) << "no damaged call became a snapshot";

    const Network::Counts before = Network::Statistics();
    std::vector<std::vector<uint8_t>> damaged = {
        {},                                                      // nothing at all
        {9, 1, 0, 0, 0},                                         // a kind no message has
        {1, 7, 0},                                               // a spawn cut short
        {3, 7, 0, 0, 0, 0, 0xfd, 0x0b, 0xbc, 0x29, 0xff, 0xff},  // a call counting more than it holds
        {4, 7, 0, 0, 0, 0, 2, 0},                                // state of a body index that does not exist, cut short
    };
    for (const auto& bytes : damaged) server.Send(bytes, 1);
    server.Send(std::vector<uint8_t>(Network::MaxMessage + 1, 3), 1);
    server.Send(std::vector<uint8_t>(40000, 0xff), 2);
    Frames(20, server);
    const Network::Counts after = Network::Statistics();
    EXPECT_EQ(after.malformed - before.malformed, damaged.size());
    EXPECT_EQ(after.oversized - before.oversized, 2u);
    EXPECT_TRUE(Log::TakeFaults().empty());

    // Poses that fit are taken; two of one moment show the newer, with no number that is none.
    server.Send(call(SyncTransform::ProvidePositionId, {{5, 5}, {40, 60}, {0, 0}, {0, 0}, {0, 0}}), 0);
    server.Send(call(SyncTransform::ProvidePositionId, {{8, 8}, {40, 60}, {0, 0}, {0, 0}, {0, 0}}), 0);
    for (int i = 0; i < 20; ++i) {
        Frames(1, server);
        const Vec2 shown = crate->Owner().Get<Rigidbody2D>()->Position();
        ASSERT_TRUE(std::isfinite(shown.x) && std::isfinite(shown.y) && std::isfinite(crate->Owner().Angle()));
    }
    EXPECT_NE(crate->Owner().Get<Rigidbody2D>()->Position().x, 0) << "the poses were shown";
    // A flood of snapshots is held to a bound.
    for (int i = 0; i < 200; ++i)
        server.Send(call(SyncTransform::ProvidePositionId, {{1, 1}, {2, 2}, {0, 0}, {0, 0}, {0, 0}}), 0);
    Frames(1, server);
    EXPECT_LE(crate->snapshots.size(), AdvancedSyncTransform::MaxWaiting);
    Network::Stop();
}

TEST(NetworkSync, AServerRefusesWhatClientsSendAndSpawnsForLateJoiners) {
    Prepare();
    enet_initialize();
    ASSERT_TRUE(Network::StartServer(0));
    const uint16_t port = Network::ServerPort();
    Network::Spawn(*Assets::Instantiate("Net/Crate", {0, 50, 0}));
    RawPeer client;
    client.host = enet_host_create(nullptr, 1, Network::ChannelCount, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    enet_host_connect(client.host, &address, Network::ChannelCount, 0);
    int spawns = 0;
    for (int i = 0; i < 200 && !spawns; ++i) {
        ENetEvent event;
        while (enet_host_service(client.host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) client.peer = event.peer;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                spawns += event.packet->dataLength > 0 && event.packet->data[0] == 1;
                enet_packet_destroy(event.packet);
            }
        }
        World::Frame(FrameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(spawns, 1) << "a client that joins later learns of what was spawned before";
    ASSERT_TRUE(client.peer);
    const uint64_t refusedBefore = Network::Statistics().refused;
    NetworkWriter pretend;  // a client posing as the server: poses for the server's own crate
    pretend.U8(3);
    pretend.U32(1);
    pretend.U8(0);
    pretend.U32(SyncTransform::ProvidePositionId);
    pretend.U16(0);
    client.Send(Bytes(pretend), 0);
    client.Send({4, 1, 0, 0, 0, 0, 0, 0}, 2);
    Frames(20, client);
    EXPECT_EQ(Network::Statistics().refused - refusedBefore, 2u);
    Network::Stop();
}

TEST(NetworkSync, IdleWithoutANetworkAndTheHostKeepsItsOwnTurn) {
    Prepare();
    SceneObject* crate = Assets::Instantiate("Net/Crate");
    ASSERT_TRUE(crate);
    EXPECT_FALSE(crate->Get<AdvancedSyncTransform>()->Enabled());
    EXPECT_FALSE(crate->Get<NetworkIdentity>()->Enabled());
    EXPECT_EQ(crate->Find("Tag")->Get<NetworkTag>()->Tag(), "CowHead");

    ASSERT_TRUE(Network::StartServer(0));
    SceneObject& wheel = SceneObject::Create("Wheel");
    wheel.Add<NetworkIdentity>();
    auto& turn = wheel.Add<SyncConstant>();
    turn.observable = Ref<SceneObject>(&wheel);
    wheel.SetAngle(30);
    Network::Spawn(wheel);
    World::Frame(FrameSeconds);
    turn.RpcTransmitData(90);  // the host's own call comes back to it
    EXPECT_NEAR(wheel.Angle(), 30, 1e-3);
    Network::Stop();
}

TEST(NetworkSync, TurnsInterpolateAlongTheShorterArcAndTheSimpleSyncRunsOnPastItsPose) {
    EXPECT_FLOAT_EQ(LerpAngleUnclamped(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(LerpAngleUnclamped(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(LerpAngleUnclamped(0, 90, 1.5f), 135);
}

}  // namespace
}  // namespace kelto
