// A small HTTP/1.1 server on 127.0.0.1 for the web tests, on a thread of its own. Each path
// behaves one way: "/ok" a small JPEG-typed answer, "/missing" 404, "/big" 1 MiB, "/slow"
// waits two seconds before answering. One connection at a time; it closes after each answer.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace webtest {

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int requestsSeen() const { return requests_.load(); }

    // A port on 127.0.0.1 that nothing listens on (it was free a moment ago).
    static int closedPort();

private:
    void serve();
    void answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace webtest
