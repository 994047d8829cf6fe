// A small HTTP/1.1 server on 127.0.0.1 for tests, on a thread of its own, answering each path
// as it is told: a status and body, a slow answer, a body cut short of its Content-Length, or
// no answer at all. One connection at a time; it closes after each answer. Paths it was not
// told of get 404.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class HttpTestServer {
public:
    struct Route {
        int status = 200;
        std::string contentType = "image/jpeg";
        std::string body;
        int delayMs = 0;          // wait this long before answering
        bool truncate = false;    // announce the whole body, send half of it, then close
        std::string location;     // a Location header (for redirects)

        static Route reply(int status, std::string contentType, std::string body) {
            Route r;
            r.status = status;
            r.contentType = std::move(contentType);
            r.body = std::move(body);
            return r;
        }
        Route& after(int ms) {
            delayMs = ms;
            return *this;
        }
        Route& cutShort() {
            truncate = true;
            return *this;
        }
        Route& redirectTo(std::string to) {
            location = std::move(to);
            return *this;
        }
    };

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" + path.
    std::string url(const std::string& path = "/") const;
    void route(const std::string& path, Route route);
    void remove(const std::string& path);
    // Paths asked for, in order.
    std::vector<std::string> requests() const;
    void clearRequests();

private:
    void serve();
    void answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace test
