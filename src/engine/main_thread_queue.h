// Work handed to the main thread by outside callbacks (web, ads, game services). The frame
// loop drains it first thing every frame, so game code only ever runs on the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void post(std::function<void()> work);
    // Runs everything posted before this call; work posted meanwhile waits for the next frame.
    void drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

MainThreadQueue& mainThreadQueue();

}  // namespace engine
