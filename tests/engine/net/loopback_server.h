#pragma once
// Servers on loopback that misbehave at the socket, below what an HTTP library would let a test do: one that holds
// every connection without answering, one that cuts an answer off, and a port where nothing listens.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace filiz_test {

class RawServer {
public:
    /// Each connection runs `serve` with its socket on a thread of its own; the socket is closed after it.
    using Serve = std::function<void(RawServer& server, int socket)>;
    explicit RawServer(Serve serve);
    ~RawServer();

    /// A server that reads each request and never answers until `Release`.
    static Serve Hold();
    /// A server that promises a long answer, sends its first bytes and closes.
    static Serve CutOff();

    [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    [[nodiscard]] int Connections() const { return connections_; }
    /// Lets held connections go (they are closed without an answer).
    void Release();
    /// Blocks until released; for `Serve` functions.
    void WaitForRelease();

private:
    void Accept();

    Serve serve_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> connections_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
    std::thread acceptor_;
    std::vector<std::thread> handlers_;
};

/// Reads a request's head and as much of its body as it announces.
std::string ReadRequest(int socket);

/// A loopback port on which nothing listens, so that a connection is refused.
[[nodiscard]] int ClosedPort();

}  // namespace filiz_test
