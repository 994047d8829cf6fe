// The machine's local time, in ticks.
#include "engine/backends/clock.h"

#include <chrono>
#include <ctime>

namespace engine::backends {

std::int64_t SystemClock::localTicks() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count();
    // The clock counts from 1970 in UTC, so 100 ns steps are added to the epoch constant, then the
    // zone's offset: one hour east adds 3600 * 10,000,000 ticks.
    return kUnixEpochTicks + sinceEpoch / 100 + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace engine::backends
