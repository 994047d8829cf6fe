// Local date and time as the game reads it: the machine's clock on a desktop, a clock that moves
// only when told to in tests and headless runs (so `--seed` runs repeat).
#pragma once

#include <cstdint>

namespace engine::backends {

// Local date and time as 100-nanosecond ticks since 0001-01-01 00:00.
class Clock {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    virtual ~Clock() = default;
    virtual std::int64_t localTicks() const = 0;
};

// The machine's local time.
class SystemClock final : public Clock {
public:
    std::int64_t localTicks() const override;
};

// A clock that moves only when told to: tests and headless runs.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t ticks = 0) : ticks_(ticks) {}
    std::int64_t localTicks() const override { return ticks_; }
    void set(std::int64_t ticks) { ticks_ = ticks; }
    void advanceSeconds(double seconds) { ticks_ += static_cast<std::int64_t>(seconds * kTicksPerSecond); }

private:
    std::int64_t ticks_;
};

Clock& clock();

}  // namespace engine::backends
