/*
 * Answers the web tests over real loopback sockets from a background thread. The constructor binds
 * and listens before starting the thread, which then accepts a client, answers it and closes it
 * before taking the next. The test's thread and the server's share the atomic stop flag and
 * request count; the port and listener are set before the thread exists.
 */
#include "engine/backends/curl/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace webtest {

namespace {
// Returns a bound socket the caller must close, or -1 with the port left untouched. Asking for
// port 0 lets the system pick a free one, which getsockname then reads back.
int bindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return -1;
    }
    socklen_t length = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
    port = ntohs(addr.sin_port);
    return fd;
}

void sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // One call may send just part of the data, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error instead of a signal that would end the test process.
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up: fine
        sent += static_cast<std::size_t>(n);
    }
}
}  // namespace

LocalHttpServer::LocalHttpServer() {
    listener_ = bindLoopback(port_);
    if (listener_ >= 0) listen(listener_, 8);
    thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    // Join before closing the listener, so the thread cannot poll a descriptor that is already
    // closed.
    thread_.join();
    if (listener_ >= 0) close(listener_);
}

// Binds without listening and lets go again, so a connection to this port is refused.
int LocalHttpServer::closedPort() {
    int port = 0;
    int fd = bindLoopback(port);
    if (fd >= 0) close(fd);
    return port;
}

void LocalHttpServer::serve() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        // The 50 ms limit bounds how long an idle server takes to notice the stop flag.
        if (poll(&p, 1, 50) <= 0) continue;
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        answer(client);
        close(client);
    }
}

void LocalHttpServer::answer(int client) {
    std::string request;
    char buffer[2048];
    // The request may arrive in pieces, so reading goes on until the blank line that ends the
    // headers. A client silent for a second is dropped uncounted.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd p{client, POLLIN, 0};
        if (poll(&p, 1, 1000) <= 0) return;
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    ++requests_;
    // Assumes a GET: in "GET /ok HTTP/1.1" the path starts at index 4 and the next space is at 7,
    // giving three characters.
    std::string path = request.substr(4, request.find(' ', 4) - 4);
    auto reply = [&](int status, const char* reason, const std::string& type, const std::string& body) {
        sendAll(client, "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + type +
                            "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                            body);
    };
    if (path == "/ok") {
        reply(200, "OK", "image/jpeg", std::string(1000, 'j'));
    } else if (path == "/big") {
        reply(200, "OK", "application/octet-stream", std::string(1 << 20, 'b'));
    } else if (path == "/slow") {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // Waits in short slices so that the destructor need not sit out the full two seconds.
        while (!stopping_ && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        reply(200, "OK", "text/plain", "late");
    } else {
        reply(404, "Not Found", "text/html", "<h1>not here</h1>");
    }
}

}  // namespace webtest
