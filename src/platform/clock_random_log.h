// Local clock, the one shared random generator, and the log. All three are injectable so
// tests and `--seed` runs are deterministic and problems can be asserted on.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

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

// Seedable generator with the same sequence on every platform (PCG32).
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { setSeed(seed); }
    void setSeed(std::uint64_t seed);
    std::uint32_t nextU32();
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    float range(float min, float max);
    float value01();

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

// One line per problem: "ERROR: ..." and "WARNING: ..." lines, others plain.
class Log {
public:
    ~Log();
    void error(std::string_view text);
    void warning(std::string_view text);
    void info(std::string_view text);

    int errorCount() const { return errors_; }
    int warningCount() const { return warnings_; }

    void setEchoToStderr(bool echo) { echo_ = echo; }
    // Appends to this file from now on; false if it cannot be opened.
    bool openFile(const std::string& path);
    void closeFile();
    // Keeps every line in memory, for tests.
    void setCapture(bool capture) { capture_ = capture; }
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    int countContaining(std::string_view fragment) const;
    void clear();

private:
    void write(std::string_view prefix, std::string_view text);

    int errors_ = 0;
    int warnings_ = 0;
    bool echo_ = true;
    bool capture_ = false;
    std::FILE* file_ = nullptr;
    std::vector<std::string> lines_;
};

Clock& clock();
Random& random();
Log& log();

}  // namespace platform
