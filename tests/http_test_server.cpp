/*
 * The constructor binds a loopback socket to a port the system picks and starts one thread, which
 * polls for a connection, answers it and closes it before taking the next. Tests change routes
 * while that thread reads them, so the route table and the request log share one mutex. An atomic
 * flag, checked between short polls, ends the thread.
 */
#include "http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace test {

namespace {
void sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return; without it SIGPIPE would end the test process.
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up: fine
        sent += static_cast<std::size_t>(n);
    }
}

const char* reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 206: return "Partial Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}
}  // namespace

HttpTestServer::HttpTestServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        // The address asked for port 0, so the number really given has to be read back before
        // url() can name it.
        socklen_t length = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length);
        port_ = ntohs(addr.sin_port);
        listen(listener_, 8);
    }
    // Started last, because the thread reads listener_ without a lock.
    thread_ = std::thread([this] { serve(); });
}

HttpTestServer::~HttpTestServer() {
    stopping_ = true;
    // Joining before the close keeps the thread from polling a descriptor that is already closed.
    thread_.join();
    if (listener_ >= 0) close(listener_);
}

std::string HttpTestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpTestServer::route(const std::string& path, Route route) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(route);
}

void HttpTestServer::remove(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_.erase(path);
}

std::vector<std::string> HttpTestServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void HttpTestServer::clearRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

void HttpTestServer::serve() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        answer(client);
        close(client);
    }
}

void HttpTestServer::answer(int client) {
    std::string request;
    char buffer[2048];
    // Headers may arrive in pieces, so reading goes on until the blank line that ends them. The
    // cap is checked before each read, so a request can reach 16383 + 2048 bytes.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd p{client, POLLIN, 0};
        if (poll(&p, 1, 1000) <= 0) return;
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // For "GET /a.jpg HTTP/1.1" start is 3 and end is 10, so the path is the 6 characters from
    // index 4. A query string stays part of the path.
    const std::size_t start = request.find(' ');
    const std::size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    if (end == std::string::npos) return;
    const std::string path = request.substr(start + 1, end - start - 1);
    Route route;
    bool known = false;
    {
        // The route is copied so that the lock is not held through the delay. Unknown paths are
        // logged too.
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(path);
        if (auto it = routes_.find(path); it != routes_.end()) {
            route = it->second;
            known = true;
        }
    }
    if (!known) route = Route::reply(404, "text/html", "<h1>not here</h1>");
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(route.delayMs);
    while (!stopping_ && std::chrono::steady_clock::now() < until) {
        // A client that gave up waiting frees the server for the next one.
        pollfd p{client, POLLIN, 0};
        if (poll(&p, 1, 5) > 0) {
            char peek;
            if (recv(client, &peek, 1, MSG_PEEK | MSG_DONTWAIT) == 0) return;
        }
    }
    if (stopping_) return;
    // Content-Length gives the full size even when the body is cut: 10 bytes announced, 5 sent.
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " + reasonOf(route.status) +
                       "\r\nContent-Type: " + route.contentType + "\r\nContent-Length: " +
                       std::to_string(route.body.size()) + "\r\nConnection: close\r\n";
    if (!route.location.empty()) head += "Location: " + route.location + "\r\n";
    head += "\r\n";
    sendAll(client, head + (route.truncate ? route.body.substr(0, route.body.size() / 2) : route.body));
}

}  // namespace test
