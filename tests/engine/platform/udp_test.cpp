/*
 * Checks datagrams over the loopback interface, first through a socket and then through the
 * exchange that StartUdpExchange returns. In the socket tests a helper thread plays the far side:
 * it waits for the question, which also records the sender's address, and replies there while the
 * test's own thread waits in Receive. The exchange tests wait on WaitFor and then read the
 * result's bytes and error.
 */
#include "engine/platform/udp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "engine/platform/sntp_responder.h"

namespace kelto {
namespace {

using namespace std::chrono_literals;

/// A loopback UDP port that a test answers from by hand.
class Peer {
public:
    // The address leaves its port at zero, so bind picks a free one and getsockname reads back
    // which; no fixed number can collide with another program.
    Peer() : _fd(socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback port");
        port = ntohs(address.sin_port);
    }
    ~Peer() { close(_fd); }

    /// Waits up to five seconds for a datagram and remembers who sent it.
    std::vector<uint8_t> Hear() {
        std::vector<uint8_t> got(2048);
        socklen_t length = sizeof sender;
        // Without this limit a question that never arrives would block recvfrom, and with it the
        // join in the test, for good.
        timeval limit{.tv_sec = 5};
        setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        const ssize_t size = recvfrom(_fd, got.data(), got.size(), 0, reinterpret_cast<sockaddr*>(&sender), &length);
        // A timeout returns -1 and becomes an empty vector, the same as an empty datagram.
        got.resize(size < 0 ? 0 : size);
        return got;
    }
    void SendTo(const sockaddr_in& to, std::span<const uint8_t> bytes) {
        sendto(_fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    // All zero until Hear has received something, so a reply to it must come after Hear.
    sockaddr_in sender{};
    uint16_t port = 0;

private:
    int _fd;
};

// The zero and 0xff bytes would expose a transfer that treats the data as text or stops at a
// terminator.
const std::vector<uint8_t> Question{'t', 'i', 'm', 'e', '?', 0, 0xff};
const std::vector<uint8_t> Answer{'n', 'o', 'w', 0};

TEST(UdpSocket, SendsToANameAndHearsTheReply) {
    for (const char* host : {"127.0.0.1", "localhost"}) {
        Peer peer;
        std::vector<uint8_t> heard;
        std::thread answering([&] {
            heard = peer.Hear();
            peer.SendTo(peer.sender, Answer);
        });
        UdpSocket socket;
        ASSERT_TRUE(socket.Connect(host, peer.port)) << host;
        ASSERT_TRUE(socket.Send(Question)) << host;
        EXPECT_EQ(socket.Receive(5s), Answer) << host;
        // The thread writes heard without a lock, so it may be read only after the join.
        answering.join();
        EXPECT_EQ(heard, Question) << host;
    }
}

TEST(UdpSocket, HearsOnlyThePeerItAsked) {
    Peer peer, stranger;
    const std::vector<uint8_t> forged{'f', 'o', 'r', 'g', 'e', 'd'};
    std::thread answering([&] {
        // Only peer hears the question; stranger borrows the sender address learned here.
        peer.Hear();
        // Another port on the same machine gets in first with an answer of its own.
        stranger.SendTo(peer.sender, forged);
        // The pause lets the forged datagram arrive first, so a socket that took any sender would
        // return it.
        std::this_thread::sleep_for(50ms);
        peer.SendTo(peer.sender, Answer);
    });
    UdpSocket socket;
    ASSERT_TRUE(socket.Connect("127.0.0.1", peer.port));
    ASSERT_TRUE(socket.Send(Question));
    EXPECT_EQ(socket.Receive(5s), Answer);
    answering.join();
}

TEST(UdpSocket, AClosedPortOrSilenceGivesNothing) {
    uint16_t closedPort;
    {
        // Leaving this scope closes the socket, which leaves a port number that nothing is bound
        // to.
        Peer gone;
        closedPort = gone.port;
    }
    Peer silent;
    for (const uint16_t port : {closedPort, silent.port}) {
        UdpSocket socket;
        ASSERT_TRUE(socket.Connect("127.0.0.1", port));
        socket.Send(Question);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(socket.Receive(150ms)) << port;
        // The closed port may be refused early while the silent one uses up its 150 ms; the bound
        // holds for both.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << port;
    }
}

TEST(UdpExchange, TimesOutWhenNobodyAnswers) {
    SntpResponder silent(0);
    silent.SetSilent(true);
    const auto start = std::chrono::steady_clock::now();
    auto exchange = StartUdpExchange("127.0.0.1", silent.Port(), std::vector<uint8_t>(48, 0x1b), 200ms);
    ASSERT_TRUE(exchange->WaitFor(5s));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 200ms);
    // Well under the 5 s given to WaitFor, so it was the exchange's own 200 ms that ended it.
    EXPECT_LT(waited, 2s);
    EXPECT_TRUE(exchange->Result()->bytes.empty());
    EXPECT_NE(exchange->Result()->error, "");
}

TEST(UdpExchange, ANameThatDoesNotResolveFails) {
    // The .invalid domain is reserved and never resolves.
    auto exchange = StartUdpExchange("no-such-host.invalid", 123, Question, 200ms);
    ASSERT_TRUE(exchange->WaitFor(10s));
    EXPECT_NE(exchange->Result()->error, "");
}

}  // namespace
}  // namespace kelto
