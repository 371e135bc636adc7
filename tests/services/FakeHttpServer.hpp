// A tiny HTTP/1.1 server on a loopback port for the online-services tests: records each request
// and answers it as the test says (a status and body, or never). Stops by itself when destroyed.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace corvane::testing {

// Gives client tests a real socket peer: one background thread accepts a connection, parses a
// single request into a ReceivedRequest, asks the responder for a CannedReply, records the request
// and sends the answer. Connections are handled one after another, so an endless reply holds up
// later ones until its client leaves or the server stops. The waits for connections and data use
// short polls, so the stop flag is noticed even without traffic. Tests read requests() from their
// own thread, and mutex_ guards the recorded list.
struct ReceivedRequest {
    std::string method;
    std::string target;                          // path and query, as sent
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct CannedReply {
    int status = 200;
    std::string body;
    bool hang = false;              // read the request, then never answer
    bool endless = false;           // a body without a declared length that never ends
    std::string extraHeaders = {};  // "Name: value\r\n" lines added to the head
};

class FakeHttpServer {
public:
    using Responder = std::function<CannedReply(const ReceivedRequest&)>;

    // The responder runs on the server thread, so state it shares with the test needs its own
    // synchronisation.
    explicit FakeHttpServer(Responder responder);
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    // "http://127.0.0.1:PORT"
    std::string url() const;
    std::vector<ReceivedRequest> requests() const;

private:
    void serve();
    void handle(int fd);

    Responder responder_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> requests_;
    // Used by the server thread alone until the destructor has joined it, so no lock is needed.
    // The descriptors stay open so that the client sees silence, not a closed connection.
    std::vector<int> hungFds_;
    std::thread thread_;
};

namespace detail {

// Reads until the headers and the Content-Length body have arrived (or the peer stops).
inline bool readRequest(int fd, ReceivedRequest& out, const std::atomic<bool>& stopping) {
    std::string data;
    size_t headerEnd = std::string::npos;
    size_t wanted = 0;
    char buffer[4096];
    while (!stopping) {
        // The 4 is the length of the blank line's \r\n\r\n: with headerEnd at 50 and a declared
        // body of 10, reading stops at 64 bytes. Without Content-Length, wanted stays 0 and the
        // body is empty.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + wanted) break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            size_t lineEnd = data.find("\r\n");
            std::string requestLine = data.substr(0, lineEnd);
            // The first and last space frame the target: "GET /a?b=1 HTTP/1.1" gives 3 and 10, so
            // six characters from index 4.
            size_t sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
            out.method = requestLine.substr(0, sp1);
            out.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
            size_t at = lineEnd + 2;
            while (at < headerEnd) {
                size_t end = data.find("\r\n", at);
                std::string line = data.substr(at, end - at);
                size_t colon = line.find(':');
                std::string name = line.substr(0, colon);
                std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
                std::string value = line.substr(colon + 1);
                value.erase(0, value.find_first_not_of(' '));
                out.headers[name] = value;
                at = end + 2;
            }
            if (auto it = out.headers.find("content-length"); it != out.headers.end()) wanted = std::stoul(it->second);
        }
    }
    if (headerEnd == std::string::npos) return false;
    out.body = data.substr(headerEnd + 4, wanted);
    return true;
}

}  // namespace detail

inline FakeHttpServer::FakeHttpServer(Responder responder) : responder_(std::move(responder)) {
    listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname() below reads it back for url().
    addr.sin_port = 0;
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listenFd_, 16) != 0)
        throw std::runtime_error("fake server: cannot listen on loopback");
    socklen_t len = sizeof addr;
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
}

inline FakeHttpServer::~FakeHttpServer() {
    // The flag must be set before the join, or serve() would loop on. Sockets are closed only
    // after the join, when the thread no longer uses them.
    stopping_ = true;
    thread_.join();
    for (int fd : hungFds_) close(fd);
    close(listenFd_);
}

inline std::string FakeHttpServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

inline std::vector<ReceivedRequest> FakeHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

inline void FakeHttpServer::serve() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        int fd = accept(listenFd_, nullptr, nullptr);
        if (fd >= 0) handle(fd);
    }
}

inline void FakeHttpServer::handle(int fd) {
    ReceivedRequest request;
    if (!detail::readRequest(fd, request, stopping_)) {
        close(fd);
        return;
    }
    // Called without the lock, so a responder may call requests() itself; the current request is
    // not in that list yet.
    CannedReply reply = responder_(request);
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    if (reply.hang) {
        hungFds_.push_back(fd);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Canned\r\n" +
                       "Content-Type: application/json\r\nConnection: close\r\n" + reply.extraHeaders;
    if (reply.endless) {
        send(fd, (head + "\r\n").data(), head.size() + 2, MSG_NOSIGNAL);
        const std::string chunk(64 * 1024, ' ');
        // With no declared length the body lasts until the connection closes. MSG_NOSIGNAL turns a
        // client hanging up into a failed send instead of a SIGPIPE, which by default would end
        // the process.
        while (!stopping_ && send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
        }
        close(fd);
        return;
    }
    // A length given in extraHeaders wins, so a test can declare one that differs from the body.
    if (reply.extraHeaders.find("Content-Length") == std::string::npos)
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    std::string all = head + "\r\n" + reply.body;
    // send() may take only part of the buffer, so the rest goes out from the offset reached.
    for (size_t sent = 0; sent < all.size();) {
        ssize_t n = send(fd, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    close(fd);
}

}  // namespace corvane::testing
