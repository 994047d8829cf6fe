// The log: counted lines to stderr, a file and, for tests, memory.
#include "engine/log.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <filesystem>

namespace engine {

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

// With debug off a captured line goes straight to memory, bypassing write() and so both stderr and
// the file.
void Log::debug(std::string_view text) {
    if (debug_) {
        write("DEBUG: ", text);
    } else if (capture_) {
        lines_.push_back("DEBUG: " + std::string(text));
    }
}

bool Log::debugFromEnvironment() {
    const char* value = std::getenv("SHAMBLE_LOG_DEBUG");
    return value && std::string_view(value) == "1";
}

void Log::write(std::string_view prefix, std::string_view text) {
    // The pieces go out as they are: a line said every frame costs no allocation.
    const int prefixSize = static_cast<int>(prefix.size());
    const int textSize = static_cast<int>(text.size());
    // A string_view need not end in a null character, so the lengths go along as the int
    // precisions that %.*s takes.
    if (echo_) std::fprintf(stderr, "%.*s%.*s\n", prefixSize, prefix.data(), textSize, text.data());
    if (file_) {
        std::fprintf(file_, "%.*s%.*s\n", prefixSize, prefix.data(), textSize, text.data());
        // Flushed per line, so a crash does not lose lines still sitting in the stdio buffer.
        std::fflush(file_);
        // The 1 counts the newline: "WARNING: " with a five-letter text adds 9 + 5 + 1 = 15.
        fileBytes_ += prefix.size() + text.size() + 1;
        // Checked after writing, so the line that reaches the limit stays whole in the old file.
        if (fileBytes_ >= fileLimit_) rotateFile();
    }
    if (capture_) {
        std::string line;
        line.reserve(prefix.size() + text.size());
        line.append(prefix).append(text);
        lines_.push_back(std::move(line));
    }
}

bool Log::openFile(const std::string& path, std::uintmax_t limit) {
    closeFile();
    filePath_ = path;
    // A limit of 0 would rotate after every line, so it means the default.
    fileLimit_ = limit > 0 ? limit : kFileLimit;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // A size that cannot be read, as for a file not there yet, counts as 0.
    fileBytes_ = ec ? 0 : size;
    if (fileBytes_ >= fileLimit_) {
        rotateFile();
        return file_ != nullptr;
    }
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

void Log::rotateFile() {
    // Every run appends: without a bound the file would grow for the life of the install.
    if (file_) std::fclose(file_);
    std::error_code ec;
    std::filesystem::rename(filePath_, filePath_ + ".1", ec);
    // If the rename failed the full file is still in place, and "w" empties it to keep the bound.
    // If opening fails, file_ is null and write() skips the file.
    file_ = std::fopen(filePath_.c_str(), ec ? "w" : "a");
    fileBytes_ = 0;
}

void Log::closeFile() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool Log::contains(std::string_view fragment) const { return countContaining(fragment) > 0; }

// Counts lines, not occurrences; an empty fragment matches every captured line.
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

}  // namespace engine
