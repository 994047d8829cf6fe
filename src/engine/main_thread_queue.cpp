/*
 * Collects callables under a mutex and runs them in posting order on whichever thread calls drain.
 */
#include "engine/main_thread_queue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::drain() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        running_.swap(pending_);
    }
    // The lock is released by now, so work may itself call post without deadlocking.
    for (auto& work : running_) work();
    running_.clear();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace engine
