// The save folder and the one way every save file is written: whole, to a temp file that is
// flushed, synced and renamed over the old one, so a crash or a full disk leaves the old file
// or the new one, never half of one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// No folder means no saves: nothing is ever read from or written to the working folder.
class Storage {
public:
    explicit Storage(std::string saveFolder = {});
    // Always ends in "/" (empty when no folder is set).
    const std::string& saveFolder() const { return folder_; }
    void setSaveFolder(std::string folder);
    // The file's path in the save folder; empty when there is no folder.
    std::string pathOf(std::string_view fileName) const {
        return folder_.empty() ? std::string() : folder_ + std::string(fileName);
    }
    // Saves may be written: there is a folder and it could be made and written to. When not,
    // the game plays without saving (said once, at start).
    bool canWrite() const { return !folder_.empty() && writable_; }
    void setWritable(bool writable) { writable_ = writable; }

private:
    std::string folder_;
    bool writable_ = true;
};

// Creates the folder and its parents; false if that fails.
bool makeFolders(const std::string& path, std::string* error = nullptr);
bool fileExists(const std::string& path);
// Reads the whole file; on failure `out` holds what was read and `error` says why.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& out, std::string* error = nullptr);
// Writes the whole file atomically; on failure the old file is untouched and `error` says why.
bool atomicWrite(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error = nullptr);
// Keeps a copy of `from` as `base`, or `base.2`, `base.3`... whichever name is free first:
// an earlier copy is never replaced. A copy with the same bytes already kept is not made twice.
// The name used goes to `kept`.
bool keepCopy(const std::string& from, const std::string& base, std::string* kept, std::string* error = nullptr);
// The folder exists and a file can be created in it; `error` says why not.
bool folderWritable(const std::string& folder, std::string* error = nullptr);
// Removes the temp files ("NAME.tmpPID") that saves of processes no longer running left behind
// when they were killed part-way; returns the names removed. A live process's are kept.
std::vector<std::string> removeStaleTempFiles(const std::string& folder);

// The system calls atomicWrite makes, so tests can fail any of them part-way.
struct FileOps {
    int (*open)(const char* path, int flags, int mode);
    long (*write)(int fd, const void* data, unsigned long size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};
const FileOps& posixFileOps();
// Null restores the real ones.
void setFileOpsForTesting(const FileOps* ops);

Storage& storage();

}  // namespace engine
