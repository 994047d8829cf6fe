// The log: "ERROR: ..." and "WARNING: ..." lines with their fixed texts, to stderr and to a file,
// counted so tests and the headless summary can assert on them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line per problem: "ERROR: ..." and "WARNING: ..." lines, others plain.
class Log {
public:
    ~Log();
    void error(std::string_view text);
    void warning(std::string_view text);
    void info(std::string_view text);
    // Details behind a WARNING (each value a damaged file held, ...): "DEBUG: ..." lines, kept
    // in memory for tests and written out only when asked for (SHAMBLE_LOG_DEBUG=1 or
    // setDebug), so one damaged file is one line of the log.
    void debug(std::string_view text);
    void setDebug(bool on) { debug_ = on; }

    int errorCount() const { return errors_; }
    int warningCount() const { return warnings_; }

    // What one log file may grow to before it moves aside to "NAME.1" (one older file kept).
    static constexpr std::uintmax_t kFileLimit = 1u << 20;

    void setEchoToStderr(bool echo) { echo_ = echo; }
    // Appends to this file from now on; false if it cannot be opened. Once the file holds
    // `limit` bytes (at opening or while writing) it becomes "PATH.1" and a new one starts.
    bool openFile(const std::string& path, std::uintmax_t limit = kFileLimit);
    void closeFile();
    // Keeps every line in memory, for tests.
    void setCapture(bool capture) { capture_ = capture; }
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    int countContaining(std::string_view fragment) const;
    void clear();

private:
    void write(std::string_view prefix, std::string_view text);
    void rotateFile();
    static bool debugFromEnvironment();

    int errors_ = 0;
    int warnings_ = 0;
    bool echo_ = true;
    bool capture_ = false;
    bool debug_ = debugFromEnvironment();
    std::FILE* file_ = nullptr;
    std::string filePath_;
    std::uintmax_t fileLimit_ = kFileLimit;
    std::uintmax_t fileBytes_ = 0;
    std::vector<std::string> lines_;
};

Log& log();

}  // namespace engine
