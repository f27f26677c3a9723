/*
 * Serves HTTP on loopback from one background thread, which the constructor starts and the
 * destructor joins. For each connection it reads the request head, hands the path to the caller's
 * function, waits out the delay, sends the reply and closes. The caller's function runs on that
 * thread, so state it shares with a test needs synchronising.
 */
#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace kelto::testing {
namespace {

using namespace std::chrono_literals;

// Covers the whole request head, not each read, so a slow client cannot hold the only thread for
// long.
constexpr auto ReadLimit = 2s;

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        default: return "Status";
    }
}

// send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that hung up
// into an error return instead of a SIGPIPE that would end the test process.
void SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::function<HttpReply(std::string_view)> answer) : _answer(std::move(answer)) {
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is left at zero, so the system picks a free one and getsockname reads it back for
    // Url.
    if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(_listener, 8) != 0 || getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on loopback");
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The thread polls in 20 ms steps and so soon sees the flag. The listener is closed only after
    // the join, as Serve still uses it until then.
    _stop = true;
    _thread.join();
    close(_listener);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

void LoopbackHttpServer::Serve() {
    while (!_stop) {
        pollfd waiting{_listener, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Answer(connection);
        close(connection);
    }
}

void LoopbackHttpServer::Answer(int connection) {
    std::string request;
    const auto giveUp = std::chrono::steady_clock::now() + ReadLimit;
    while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < giveUp && !_stop) {
        pollfd waiting{connection, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        char buffer[4096];
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        request.append(buffer, static_cast<size_t>(got));
    }
    // "GET /path HTTP/1.1"
    const size_t pathStart = request.find(' ');
    // Without a first space, npos + 1 wraps to 0 and this search fails too, so the check below
    // catches both. For "GET /a HTTP/1.1" the spaces are at 3 and 6, giving "/a".
    const size_t pathEnd = request.find(' ', pathStart + 1);
    if (pathStart == std::string::npos || pathEnd == std::string::npos) return;
    ++_requests;
    const HttpReply reply = _answer(std::string_view(request).substr(pathStart + 1, pathEnd - pathStart - 1));

    // Sleeping in 10 ms slices lets the destructor cut a long delay short; 25 ms rounds up to 30.
    for (auto waited = 0ms; waited < reply.delay && !_stop; waited += 10ms) std::this_thread::sleep_for(10ms);
    if (_stop) return;
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n" +
                       "Connection: close\r\n" + reply.headers;
    if (reply.sendLength) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    SendAll(connection, head + "\r\n");
    SendAll(connection, reply.body);
}

}  // namespace kelto::testing
