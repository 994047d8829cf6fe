// Web requests (the news picture and its feed): one GET at a time in the background, the
// answer handed to the game on the main thread at the start of a later frame, never sooner
// than the next one. Every request has timeouts and a size cap; only https: links, and plain
// http: only to this machine (tests and a developer's local server).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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

// True for an https: address, or an http: one whose host is this machine (localhost,
// 127.x.x.x, [::1]). Refused: other schemes, user names or passwords in the address, spaces
// and control characters, a bad port, addresses longer than kMaxWebAddress.
inline constexpr std::size_t kMaxWebAddress = 2048;
bool isAllowedWebAddress(std::string_view url);
// "localhost", a 127.x.x.x address or "[::1]" / "::1" (any letter case).
bool isLoopbackHost(std::string_view host);

// The log's line for a finished request: INFO with its status, type and size, or a WARNING
// with why it failed. Every backend says it as the answer reaches the game.
void logWebResponse(const std::string& url, const WebResponse& response);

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
