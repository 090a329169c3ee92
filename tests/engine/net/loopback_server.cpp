/*
 * Provides misbehaving servers made from plain POSIX sockets, and a self-signed certificate made
 * with OpenSSL. A RawServer has one acceptor thread, which starts a handler thread for each
 * connection; the handler runs the given Serve function and then closes the socket. Waiting
 * handlers share one flag, which Release sets and nothing clears, so the destructor can release
 * them and then join every thread.
 */
#include "engine/net/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace filiz_test {
namespace {

int ListenOnLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one it was.
    a.sin_port = 0;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 16) != 0)
        throw std::runtime_error("cannot listen on loopback");
    socklen_t n = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    port = ntohs(a.sin_port);
    return fd;
}

void SendAll(int socket, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE
        // and by default kill the test process.
        const ssize_t n = send(socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

std::string ReadRequest(int socket) {
    std::string text;
    char buffer[4096];
    size_t bodyStart = std::string::npos, length = 0;
    for (;;) {
        // `length` stays 0 when no body is announced, so the request is complete as soon as its
        // head is. Silence of two seconds or a closed peer returns whatever has arrived.
        if (bodyStart != std::string::npos && text.size() >= bodyStart + length) return text;
        pollfd p{socket, POLLIN, 0};
        if (poll(&p, 1, 2000) <= 0) return text;
        const ssize_t n = recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return text;
        text.append(buffer, static_cast<size_t>(n));
        if (bodyStart == std::string::npos) {
            const size_t end = text.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            bodyStart = end + 4;
            for (const char* name : {"Content-Length: ", "content-length: "}) {
                const size_t at = text.find(name);
                // The number starts 16 characters on, the length of "Content-Length: ". A match
                // past `end` lies in the body and does not count.
                if (at != std::string::npos && at < end) length = std::strtoul(text.c_str() + at + 16, nullptr, 10);
            }
        }
    }
}

RawServer::RawServer(Serve serve) : serve_(std::move(serve)) {
    listener_ = ListenOnLoopback(port_);
    acceptor_ = std::thread([this] { Accept(); });
}

RawServer::~RawServer() {
    stopping_ = true;
    Release();
    // The acceptor goes first because it appends to `handlers_`; only after its end can the list
    // be walked.
    acceptor_.join();
    for (std::thread& t : handlers_) t.join();
    close(listener_);
}

void RawServer::Accept() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        // The short wait lets the loop notice `stopping_` within about 20 ms even when nobody
        // connects.
        if (poll(&p, 1, 20) <= 0) continue;
        const int socket = accept(listener_, nullptr, nullptr);
        if (socket < 0) continue;
        ++connections_;
        handlers_.emplace_back([this, socket] {
            serve_(*this, socket);
            close(socket);
        });
    }
}

void RawServer::Release() {
    {
        // Setting the flag under the mutex keeps a waiter from missing the notification between
        // its test of the flag and its sleep.
        std::lock_guard lock(mutex_);
        isReleased_ = true;
    }
    released_.notify_all();
}

void RawServer::WaitForRelease() {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] { return isReleased_; });
}

RawServer::Serve RawServer::Hold() {
    return [](RawServer& server, int socket) {
        ReadRequest(socket);
        server.WaitForRelease();
    };
}

RawServer::Serve RawServer::CutOff() {
    return [](RawServer&, int socket) {
        ReadRequest(socket);
        // The head promises 4000 bytes but about 70 follow before the handler closes the socket.
        SendAll(socket,
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 4000\r\n\r\n"
                "{\"name\": \"projects/p/databases/(default)/documents/User_Score/A\", \"fie");
    };
}

int ClosedPort() {
    int port = 0;
    const int fd = ListenOnLoopback(port);
    close(fd);  // nothing listens there now; a connection is refused
    return port;
}

void WriteSelfSignedCertificate(const std::string& certFile, const std::string& keyFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    // The signature covers the fields set above, so signing comes last. Issuer and subject are the
    // same name and the key is the certificate's own, which makes it self-signed.
    X509_sign(cert, key, EVP_sha256());
    FILE* c = std::fopen(certFile.c_str(), "w");
    PEM_write_X509(c, cert);
    std::fclose(c);
    FILE* k = std::fopen(keyFile.c_str(), "w");
    PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(k);
    X509_free(cert);
    EVP_PKEY_free(key);
}

}  // namespace filiz_test
