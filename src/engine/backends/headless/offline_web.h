// The headless web: a machine with no network. Every request fails with "offline" on the next
// frame, through the main-thread queue as a real answer would, so headless runs never depend
// on the outside world.
#pragma once

#include <memory>

#include "engine/backends/web.h"

namespace engine::backends::headless {

class OfflineWeb final : public engine::backends::Web {
public:
    OfflineWeb();
    ~OfflineWeb() override;
    void get(const engine::backends::WebRequest& request, engine::backends::WebCallback done) override;
    int pending() const override { return *pending_; }

private:
    std::shared_ptr<int> pending_;  // shared with queued answers, which may outlive nothing but the queue
};

}  // namespace engine::backends::headless
