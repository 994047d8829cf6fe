/*
 * Sums up the recorded frame times by sorting a copy, which leaves times_ in recording order, and
 * writes the figures as JSON; without frames every figure is zero.
 */
#include "app/frame_stats.h"

#include <algorithm>
#include <cmath>

#include "app/json_writer.h"

namespace app {

FrameStats::Figures FrameStats::figures() const {
    Figures f;
    if (times_.empty()) return f;
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    // The smallest time that at least q of all frames stay within.
    auto at = [&](double q) {
        // With 10 frames, q 0.95 gives ceil(9.5) = 10, so index 9, the longest; q 0.50 gives rank
        // 5, index 4. The clamps keep the index inside the vector.
        const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
        return sorted[std::min(sorted.size() - 1, rank > 0 ? rank - 1 : 0)];
    };
    f.p50 = at(0.50);
    f.p95 = at(0.95);
    f.p99 = at(0.99);
    f.max = sorted.back();
    for (double t : sorted) {
        f.slow += t > kSlowMs ? 1 : 0;
        f.frozen += t > kFrozenMs ? 1 : 0;
    }
    return f;
}

std::string FrameStats::toJson() const {
    const Figures f = figures();
    JsonWriter json;
    json.beginObject()
        .number("p50", f.p50, 2)
        .number("p95", f.p95, 2)
        .number("p99", f.p99, 2)
        .number("max", f.max, 2)
        .number("slow", f.slow)
        .number("frozen", f.frozen);
    return json.end().str();
}

}  // namespace app
