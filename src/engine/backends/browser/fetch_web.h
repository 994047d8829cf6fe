// Web requests in the browser, on emscripten's fetch (the page's XMLHttpRequest): each GET runs
// in the page's background and its answer is posted to the main-thread queue, handled at the
// start of a later frame. A total timeout, a size cap checked while the bytes arrive (an
// answer that grows past it is cut off), the HTTP status checked, the content type reported.
// Limits: GET only; https: only, plain http: only to this machine (isAllowedWebAddress); the
// browser allows another site's answer only with that site's CORS headers, and follows
// redirects itself; no connect timeout of its own (the total one bounds it).
// Depends on: emscripten's fetch API (-sFETCH=1), the engine's main-thread queue.
#pragma once

#include <atomic>
#include <memory>
#include <set>

#include "engine/backends/web.h"

namespace engine::backends::browser {

class FetchWeb final : public engine::backends::Web {
public:
    FetchWeb() = default;
    // Cuts off the requests under way; no callback runs after this.
    ~FetchWeb() override;
    FetchWeb(const FetchWeb&) = delete;
    FetchWeb& operator=(const FetchWeb&) = delete;
    void get(const engine::backends::WebRequest& request, engine::backends::WebCallback done) override;
    int pending() const override { return pending_->load(); }

    struct Transfer;  // one request under way

private:
    // Hands the answer to the main thread and forgets the transfer.
    void answer(Transfer* transfer, engine::backends::WebResponse response);

    std::set<Transfer*> transfers_;
    // Shared with posted answers: the count stays right even if they run after a backend swap.
    std::shared_ptr<std::atomic<int>> pending_ = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);

    friend struct FetchCallbacks;
};

}  // namespace engine::backends::browser
