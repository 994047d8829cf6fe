// How smooth a run's frames were: every frame's time while a run is played, summed up as the
// median, the 95th and 99th percentiles, the longest, and counts of slow frames (over one
// 60 Hz refresh) and frozen ones (long enough for a player to think the game hung).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace app {

class FrameStats {
public:
    static constexpr double kSlowMs = 16.7;
    static constexpr double kFrozenMs = 700.0;

    FrameStats() { times_.reserve(60 * 60 * 15); }
    void add(double milliseconds) { times_.push_back(milliseconds); }
    std::size_t count() const { return times_.size(); }

    struct Figures {
        double p50 = 0.0, p95 = 0.0, p99 = 0.0, max = 0.0;
        int slow = 0, frozen = 0;
    };
    Figures figures() const;
    // {"p50": ..., "p95": ..., "p99": ..., "max": ..., "slow": N, "frozen": N}, milliseconds.
    std::string toJson() const;

private:
    std::vector<double> times_;
};

}  // namespace app
