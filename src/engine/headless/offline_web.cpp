/*
 * Fails web requests without touching the network: get counts the request and posts a task that
 * logs a warning and answers "offline".
 */
#include "engine/headless/offline_web.h"

#include "engine/main_thread_queue.h"
#include "platform/clock_random_log.h"

namespace engine::headless {

// The posted tasks share this counter, so one that runs after the object is gone still has it.
OfflineWeb::OfflineWeb() : pending_(std::make_shared<int>(0)) {}

OfflineWeb::~OfflineWeb() = default;

void OfflineWeb::get(const platform::WebRequest& request, platform::WebCallback done) {
    ++*pending_;
    std::string url = request.url;
    // Posted now, drained at the start of the next frame.
    engine::mainThreadQueue().post([pending = pending_, url, done = std::move(done)] {
        --*pending;
        platform::WebResponse response;
        response.error = "offline";
        platform::log().warning("Web request failed: " + url + ": offline");
        if (done) done(response);
    });
}

}  // namespace engine::headless
