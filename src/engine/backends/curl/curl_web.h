// Web requests on libcurl: one worker thread takes GETs in order; each answer is posted to the
// main-thread queue and handled at the start of the next frame. Connect and total timeouts, a
// size cap checked while the bytes arrive, the HTTP status checked, the content type reported.
// Limits: GET only; https: only, plain http: only to this machine (isAllowedWebAddress);
// redirects only to https:, at most 3; one request at a time.
// Depends on: libcurl, the engine's main-thread queue.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/backends/web.h"
#include "engine/main_thread_queue.h"

namespace engine::backends::curl {

class CurlWeb final : public engine::backends::Web {
public:
    CurlWeb();
    // Stops the transfer under way and drops the queue; no callback runs after this.
    ~CurlWeb() override;
    void get(const engine::backends::WebRequest& request, engine::backends::WebCallback done) override;
    int pending() const override { return pending_->load(); }

    // The transfer itself, on the calling thread (the worker's body; tests use it directly).
    static engine::backends::WebResponse fetch(const engine::backends::WebRequest& request, const std::atomic<bool>* cancel = nullptr);

private:
    struct Job {
        engine::backends::WebRequest request;
        engine::backends::WebCallback done;
        engine::MainThreadQueue* queue;  // the frame loop that asked
    };
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_{false};
    // Shared with posted answers: the count stays right even if they run after a backend swap.
    std::shared_ptr<std::atomic<int>> pending_ = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    std::thread worker_;
};

}  // namespace engine::backends::curl
