// The save folder and the one way every save file is written: whole, to a temp file that is
// flushed, synced and renamed over the old one, so a crash or a full disk leaves the old file
// or the new one, never half of one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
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
    // This file may be written: the folder can, and the file was not found unreadable.
    bool canWrite(const std::string& path) const { return canWrite() && !held_.contains(path); }
    void setWritable(bool writable) { writable_ = writable; }
    // A save file that is there but cannot be read (no permission, a failing disk) is never
    // written over with defaults: it is not saved again until the game ends, said once.
    void holdFile(const std::string& path, const std::string& why);
    bool isHeld(const std::string& path) const { return held_.contains(path); }

private:
    std::string folder_;
    bool writable_ = true;
    std::set<std::string> held_;
};

// What a save file's owner finds when it reads its file.
enum class SaveFileState {
    Read,        // `bytes` holds the whole file
    Missing,     // nothing at the path
    TooLarge,    // larger than any file of its layout: not read
    Unreadable,  // there, but cannot be read: `error` says why
};
struct SaveFile {
    SaveFileState state = SaveFileState::Missing;
    std::vector<std::uint8_t> bytes;
    std::uintmax_t size = 0;  // the file's size as found
    std::string error;
};
// What a damaged file may hold past its layout before it is refused unread.
constexpr std::size_t kSaveFileMargin = 4096;
// Reads a save file of at most `maxBytes` (its layout's largest plus kSaveFileMargin); a larger
// one is not read at all.
SaveFile readSaveFile(const std::string& path, std::size_t maxBytes);
// Moves a file refused unread aside as `base`, `base.2`, ... (the first free name), so the next
// save cannot replace it; the name used goes to `kept`.
bool moveAside(const std::string& from, const std::string& base, std::string* kept, std::string* error = nullptr);
// One owner's file found unreadable: holds it (one ERROR) when the runtime has storage.
void holdUnreadable(const std::string& path, const std::string& error);

// Creates the folder and its parents; false if that fails.
bool makeFolders(const std::string& path, std::string* error = nullptr);
// Something is at the path (a file, or whatever stands in its place).
bool fileExists(const std::string& path);
// Reads the whole file; on failure `out` holds what was read and `error` says why.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& out, std::string* error = nullptr);
// Writes the whole file atomically; on failure the old file is untouched and `error` says why.
bool atomicWrite(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error = nullptr);
// Told of each file atomicWrite has put in place, on the thread that wrote it: a platform whose
// save folder lives in memory until copied out (the browser's, on IndexedDB) copies it then.
// Installed once for the process, as the link opener is; empty: none.
using SaveListener = std::function<void(const std::string& path)>;
void setSaveListener(SaveListener listener);
// Keeps a copy of `from` as `base`, or `base.2`, `base.3`... whichever name is free first:
// an earlier copy is never replaced. A copy with the same bytes already kept is not made twice.
// The name used goes to `kept`.
bool keepCopy(const std::string& from, const std::string& base, std::string* kept, std::string* error = nullptr);
// The folder exists and a file can be created in it; `error` says why not.
bool folderWritable(const std::string& folder, std::string* error = nullptr);
// Removes the temp files ("NAME.tmpPID") of saves cut short and the folder check's probes
// (".probePID") left behind; returns the names removed. A live process with that id says
// nothing after a reboot, so age decides: a leftover goes once older than
// kLeftoverAgeSeconds (a save or a probe lives for milliseconds), or at once when it is this
// process's own or no process has its number.
constexpr int kLeftoverAgeSeconds = 60;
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
// The read every save file's load goes through, so tests can make a disk fail (EIO). Null
// restores the real one.
using ReadFileOp = long (*)(int fd, void* data, unsigned long size);
void setReadForTesting(ReadFileOp read);

Storage& storage();

}  // namespace engine
