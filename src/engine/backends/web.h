// Web requests (the news picture and its feed): one GET at a time in the background, the
// answer handed to the game on the main thread at the start of a later frame, never sooner
// than the next one. Every request has timeouts and a size cap; only http: and https: links.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::backends {

struct WebRequest {
    std::string url;
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 20000;
    std::size_t maxBytes = 4 * 1024 * 1024;  // a larger answer fails as "too large"
};

struct WebResponse {
    bool ok = false;          // transfer done, status 2xx, within the size cap
    int status = 0;           // HTTP status, 0 when no answer came
    std::string contentType;  // as the server sent it, "" if none
    std::vector<std::uint8_t> body;
    std::string error;        // why it failed, for the log and the game; "" when ok
};

using WebCallback = std::function<void(const WebResponse&)>;

class Web {
public:
    virtual ~Web() = default;
    // `done` runs on the main thread, once, unless the backend goes away first.
    virtual void get(const WebRequest& request, WebCallback done) = 0;
    // Requests asked for whose answer has not been handed over yet.
    virtual int pending() const = 0;
};

Web& web();

}  // namespace engine::backends
