// System clock, PCG32 generator and the log.
#include "platform/clock_random_log.h"

#include <chrono>
#include <ctime>

namespace platform {

// Ticks are 100 nanoseconds long, hence the division by 100. The calendar fields of local go
// unused: only its offset from UTC, in seconds and with daylight saving included, is added.
std::int64_t SystemClock::localTicks() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count();
    return kUnixEpochTicks + sinceEpoch / 100 + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

// The increment must be odd for the generator to run through its full period. The shift drops the
// seed's top bit, but the XOR into the state brings it back in.
void Random::setSeed(std::uint64_t seed) {
    state_ = 0;
    increment_ = (seed << 1u) | 1u;
    nextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    nextU32();
}

// The output is mixed from the state before the step; its top five bits choose the rotation, 0 to
// 31.
std::uint32_t Random::nextU32() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // With rot 0 the left shift would be 32, which is undefined; the mask makes it 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// An empty range returns its minimum without a draw, so the sequence does not advance. The span is
// taken in 64 bits because the difference can overflow an int.
int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;
    // limit is 2^32 modulo span: for a span of 10 it is 6, so draws 0 to 5 are thrown away and
    // 4294967290 remain, a multiple of 10.
    std::uint32_t draw;
    do {
        draw = nextU32();
    } while (draw < limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + draw % span);
}

// 24 bits fit a float exactly, and the largest result, 16777215 / 16777216, stays below 1.
float Random::value01() { return static_cast<float>(nextU32() >> 8) / static_cast<float>(1u << 24); }

// Dividing by 2^24 - 1 lets the result reach max, unlike value01; the clamp catches rounding above
// it.
float Random::range(float min, float max) {
    if (max <= min) return min;
    float v = min + (max - min) * (static_cast<float>(nextU32() >> 8) / static_cast<float>((1u << 24) - 1));
    return v > max ? max : v;
}

Log::~Log() { closeFile(); }

void Log::error(std::string_view text) {
    ++errors_;
    write("ERROR: ", text);
}

void Log::warning(std::string_view text) {
    ++warnings_;
    write("WARNING: ", text);
}

void Log::info(std::string_view text) { write("", text); }

void Log::write(std::string_view prefix, std::string_view text) {
    // The pieces go out as they are: a line said every frame costs no allocation.
    const int prefixSize = static_cast<int>(prefix.size());
    const int textSize = static_cast<int>(text.size());
    if (echo_) std::fprintf(stderr, "%.*s%.*s\n", prefixSize, prefix.data(), textSize, text.data());
    if (file_) {
        std::fprintf(file_, "%.*s%.*s\n", prefixSize, prefix.data(), textSize, text.data());
        // Flushed per line, so lines already written are not lost in the stdio buffer if the
        // process dies.
        std::fflush(file_);
    }
    if (capture_) {
        std::string line;
        line.reserve(prefix.size() + text.size());
        line.append(prefix).append(text);
        lines_.push_back(std::move(line));
    }
}

bool Log::openFile(const std::string& path) {
    // The old file is closed even if the new one fails to open; write then skips the file.
    closeFile();
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

void Log::closeFile() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool Log::contains(std::string_view fragment) const { return countContaining(fragment) > 0; }

// Searches captured lines only; what was logged while capture_ was off is not found, though the
// error and warning counters include it.
int Log::countContaining(std::string_view fragment) const {
    int count = 0;
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

void Log::clear() {
    lines_.clear();
    errors_ = warnings_ = 0;
}

}  // namespace platform
