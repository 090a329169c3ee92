#pragma once
// Servers on loopback for the network tests: a well-behaved HTTP server, and servers that misbehave at the socket,
// below what an HTTP library would let a test do: one that holds every connection without answering, one that cuts
// an answer off, and a port where nothing listens.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace filiz_test {

// An HTTP server on a loopback port of its own, served on a thread until the test ends.
struct LocalServer {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    LocalServer() = default;
    void Start() {
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });  // the port listens already
        // A stop before the loop runs would be missed, and the loop would never end.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        server.stop();
        if (thread.joinable()) thread.join();
    }
    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
};

/// Writes a certificate for 127.0.0.1 that signs itself, and its key, as PEM files.
void WriteSelfSignedCertificate(const std::string& certFile, const std::string& keyFile);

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
