/*
 * Answers every request with an "offline" error through the main-thread queue, counting those
 * still waiting.
 */
#include "engine/backends/headless/offline_web.h"

#include "engine/log.h"
#include "engine/main_thread_queue.h"

namespace engine::backends::headless {

OfflineWeb::OfflineWeb() : pending_(std::make_shared<int>(0)) {}

OfflineWeb::~OfflineWeb() = default;

void OfflineWeb::get(const engine::backends::WebRequest& request, engine::backends::WebCallback done) {
    ++*pending_;
    std::string url = request.url;
    // Posted now, drained at the start of the next frame.
    engine::mainThreadQueue().post([pending = pending_, url, done = std::move(done)] {
        // Counted down before the callback, which then no longer sees its own request as pending.
        // The captured pointer keeps the counter alive.
        --*pending;
        engine::backends::WebResponse response;
        response.error = "offline";
        engine::log().warning("Web request failed: " + url + ": offline");
        if (done) done(response);
    });
}

}  // namespace engine::backends::headless
