#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace kelto::testing {

/// What the server sends back for one request.
struct HttpReply {
    int status = 200;
    std::string body;
    std::string headers;                 // extra header lines, each ending in \r\n
    std::chrono::milliseconds delay{0};  // before anything is sent
    bool sendLength = true;              // without it, the body ends when the connection closes
};

/// A tiny HTTP/1.1 server on 127.0.0.1, one connection at a time, for as long as it lives.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::function<HttpReply(std::string_view path)> answer);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url(std::string_view path) const;
    int Requests() const { return _requests; }

private:
    void Serve();
    void Answer(int connection);

    std::function<HttpReply(std::string_view)> _answer;
    int _listener = -1;
    uint16_t _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    std::thread _thread;
};

}  // namespace kelto::testing
