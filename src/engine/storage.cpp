// Save folder, whole-file reads and the atomic write every save goes through.
#include "engine/storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

namespace {

// open is variadic, and read and write return ssize_t, so this wrapper and the two below give them
// the exact signatures the function pointers need; fsync, close and rename already fit.
long posixWrite(int fd, const void* data, unsigned long size) { return ::write(fd, data, size); }
int posixOpen(const char* path, int flags, int mode) { return ::open(path, flags, mode); }

long posixRead(int fd, void* data, unsigned long size) { return ::read(fd, data, size); }

const FileOps kPosix{posixOpen, posixWrite, ::fsync, ::close, ::rename};
// Never null, because the setter swaps a null for the real table, so atomicWrite calls through it
// unchecked. moveAside, keepCopy and folderWritable call the system directly.
const FileOps* gOps = &kPosix;
// Both readSaveFile and readWholeFile read through this pointer; their open and close stay the
// real ones.
ReadFileOp gRead = &posixRead;
// Built on first use, so a listener can be installed even during static initialisation.
SaveListener& saveListener() {
    static SaveListener listener;
    return listener;
}

void setError(std::string* error, const std::string& what) {
    if (error) *error = what;
}

// Reads errno, so call it before a close or unlink on the same failure path can change the value.
std::string errnoText(const char* step, const std::string& path) {
    return std::string(step) + " \"" + path + "\": " + std::strerror(errno);
}

}  // namespace

const FileOps& posixFileOps() { return kPosix; }
void setFileOpsForTesting(const FileOps* ops) { gOps = ops ? ops : &kPosix; }
void setReadForTesting(ReadFileOp read) { gRead = read ? read : &posixRead; }
void setSaveListener(SaveListener listener) { saveListener() = std::move(listener); }

Storage::Storage(std::string saveFolder) { setSaveFolder(std::move(saveFolder)); }

// "saves" becomes "saves/", so pathOf can simply append a name. An empty folder stays empty, since
// a lone "/" would mean the root. Held paths and the writable flag are left as they were.
void Storage::setSaveFolder(std::string folder) {
    folder_ = std::move(folder);
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

bool makeFolders(const std::string& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // A folder that already stands there counts as success even if the call reported an error.
    if (ec && !std::filesystem::is_directory(path)) {
        setError(error, "cannot create \"" + path + "\": " + ec.message());
        return false;
    }
    return true;
}

void Storage::holdFile(const std::string& path, const std::string& why) {
    // insert tells whether the path is new, so holding one path twice logs once. canWrite(path)
    // compares the text exactly, so hold the same spelling that is later saved.
    if (!held_.insert(path).second) return;
    log().error("Save file \"" + path + "\" cannot be read (" + why + "); it is not saved again until the game ends");
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    // A folder or anything else in a file's place counts: it must not be taken for a first launch.
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
}

SaveFile readSaveFile(const std::string& path, std::size_t maxBytes) {
    SaveFile file;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT counts as Missing; another failure, such as EACCES, is Unreadable, so the
        // owner does not take the file for absent.
        file.state = errno == ENOENT ? SaveFileState::Missing : SaveFileState::Unreadable;
        file.error = errnoText("cannot open", path);
        return file;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        file.state = SaveFileState::Unreadable;
        file.error = errnoText("cannot read", path);
        ::close(fd);
        return file;
    }
    // Opening a folder with O_RDONLY succeeds, so the kind has to be checked before reading.
    if (!S_ISREG(info.st_mode)) {
        file.state = SaveFileState::Unreadable;
        file.error = "\"" + path + "\" is not a file";
        ::close(fd);
        return file;
    }
    file.size = static_cast<std::uintmax_t>(info.st_size);
    // With maxBytes 5000, a file of 5001 bytes is refused here, before memory is taken for it.
    if (file.size > maxBytes) {
        file.state = SaveFileState::TooLarge;
        file.error = "\"" + path + "\" is " + std::to_string(file.size) + " bytes, more than the " +
                     std::to_string(maxBytes) + " it can hold";
        ::close(fd);
        return file;
    }
    // One byte more than allowed tells a file that grew since it was measured.
    file.bytes.resize(maxBytes + 1);
    std::size_t done = 0;
    while (done < file.bytes.size()) {
        long n = gRead(fd, file.bytes.data() + done, file.bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            file.state = SaveFileState::Unreadable;
            file.error = errnoText("cannot read", path);
            file.bytes.clear();
            ::close(fd);
            return file;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    file.bytes.resize(done);
    file.size = done;
    // With maxBytes 5000 the buffer holds 5001. A file that grew to 6000 fills it, the loop stops
    // with done at 5001, and the result is TooLarge with no bytes.
    if (done > maxBytes) {
        file.state = SaveFileState::TooLarge;
        file.error = "\"" + path + "\" is more than the " + std::to_string(maxBytes) + " bytes it can hold";
        file.bytes.clear();
        return file;
    }
    file.state = SaveFileState::Read;
    return file;
}

// Tries "x.bad", then "x.bad.2", "x.bad.3" and so on up to 99999. Both names must be on one file
// system, as link and rename each require that.
bool moveAside(const std::string& from, const std::string& base, std::string* kept, std::string* error) {
    for (int number = 1; number < 100000; ++number) {
        std::string name = number == 1 ? base : base + "." + std::to_string(number);
        // A hard link never replaces a name already taken; then the old name goes.
        if (::link(from.c_str(), name.c_str()) != 0) {
            if (errno == EEXIST) continue;
            // A file system without hard links: a rename to the name found free.
            std::error_code ec;
            // rename would replace an existing file, which link refuses to do, so the name is
            // checked first.
            if (std::filesystem::exists(name, ec) || ::rename(from.c_str(), name.c_str()) != 0) {
                setError(error, errnoText("cannot keep", from));
                return false;
            }
        } else {
            ::unlink(from.c_str());
        }
        if (kept) *kept = name;
        return true;
    }
    setError(error, "no free name to keep \"" + from + "\"");
    return false;
}

void holdUnreadable(const std::string& path, const std::string& error) {
    // Without a current runtime nothing is held; the failure is only logged, and on each call.
    if (Runtime::current()) {
        storage().holdFile(path, error);
    } else {
        log().error("Save file \"" + path + "\" cannot be read (" + error + ")");
    }
}

// Appends 8192-byte pieces until a read returns 0. Unlike readSaveFile it has no size limit and
// does not check that the path is a regular file.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& out, std::string* error) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, errnoText("cannot open", path));
        return false;
    }
    std::uint8_t buffer[8192];
    for (;;) {
        long n = gRead(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            setError(error, errnoText("cannot read", path));
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return true;
}

// Order matters: write, fsync, close, rename, then sync the folder. Until the rename the target is
// untouched, so each earlier failure only has to drop the temp file.
bool atomicWrite(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
    const FileOps& ops = *gOps;
    // One temp name per process, next to the target so the rename stays on one file system.
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    int fd = ops.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        setError(error, errnoText("cannot create", temp));
        return false;
    }
    // For failures while fd is still open. The message is built first, because close and unlink
    // may change errno. A failed close has its own path below so that fd is not closed twice.
    auto fail = [&](const char* step) {
        setError(error, errnoText(step, temp));
        ops.close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        long n = ops.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so without this the message would carry a
            // stale reason, and looping again might never end.
            if (n == 0) errno = ENOSPC;
            return fail("cannot write");
        }
        // A write may take less than asked: of 10000 bytes it may accept 4096, and the next round
        // then offers the remaining 5904.
        done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete contents.
    if (ops.fsync(fd) != 0) return fail("cannot sync");
    if (ops.close(fd) != 0) {
        setError(error, errnoText("cannot close", temp));
        ::unlink(temp.c_str());
        return false;
    }
    if (ops.rename(temp.c_str(), path.c_str()) != 0) {
        setError(error, errnoText("cannot replace", path));
        ::unlink(temp.c_str());
        return false;
    }
    // Sync the folder so the rename itself survives a power cut.
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent, which means the working folder. Failing to open or
    // sync the folder does not fail the save, since the new file is already in place.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    // Reached only after a successful rename; failed writes are not announced.
    if (const SaveListener& listener = saveListener()) listener(path);
    return true;
}

namespace {

// Leaves errno set on failure for the caller's message; the caller also closes fd and removes the
// file.
bool writeAllNew(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

long digitsAt(const std::string& name, std::size_t first) {
    if (first >= name.size()) return 0;
    long pid = 0;
    const char* last = name.data() + name.size();
    auto result = std::from_chars(name.data() + first, last, pid);
    // The digits must run to the end of the name: "12x" stops early, "-5" is not positive and a
    // number too big for long sets ec, so all three give 0.
    if (result.ec != std::errc{} || result.ptr != last || pid <= 0) return 0;
    return pid;
}

// "profiles.dat.tmp1234" (a save's temp file) or ".probe1234" (the folder check's) -> 1234;
// 0 for any other name.
long leftoverOwner(const std::string& name) {
    constexpr std::string_view kProbe = ".probe";
    if (name.starts_with(kProbe)) return digitsAt(name, kProbe.size());
    // The last ".tmp" counts, so "a.tmp1.tmp22" gives 22. A name that starts with its only ".tmp"
    // has no save name before it and gives 0.
    const std::size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0) return 0;
    return digitsAt(name, at + 4);
}

}  // namespace

bool keepCopy(const std::string& from, const std::string& base, std::string* kept, std::string* error) {
    std::vector<std::uint8_t> bytes;
    // The source is read in full before a name is claimed, so an unreadable source leaves no empty
    // copy behind.
    if (!readWholeFile(from, bytes, error)) return false;
    for (int number = 1; number < 100000; ++number) {
        std::string name = number == 1 ? base : base + "." + std::to_string(number);
        // O_EXCL: a name already taken, by this run or another, is never written over.
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) {
                // The same damage seen again (a boot with no save since): one copy is enough.
                std::vector<std::uint8_t> existing;
                if (readWholeFile(name, existing) && existing == bytes) {
                    if (kept) *kept = name;
                    return true;
                }
                continue;
            }
            setError(error, errnoText("cannot create", name));
            return false;
        }
        bool ok = writeAllNew(fd, bytes);
        if (!ok) setError(error, errnoText("cannot write", name));
        // close runs whether or not the write worked, but its error is reported only if no earlier
        // one was.
        if (::close(fd) != 0 && ok) {
            ok = false;
            setError(error, errnoText("cannot close", name));
        }
        if (!ok) {
            ::unlink(name.c_str());
            return false;
        }
        if (kept) *kept = name;
        return true;
    }
    setError(error, "no free name for a copy of \"" + from + "\"");
    return false;
}

// Creates and removes an empty probe file. If the process dies in between, removeStaleTempFiles
// recognises the ".probe" name later.
bool folderWritable(const std::string& folder, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        setError(error, "\"" + folder + "\" is not a folder");
        return false;
    }
    // Permission bits do not tell (root, read-only mounts, ACLs): try it.
    std::string probe = (std::filesystem::path(folder) / (".probe" + std::to_string(::getpid()))).string();
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        setError(error, errnoText("cannot write in", folder));
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Files with this process's own number go whatever their age, so do not run this while atomicWrite
// or folderWritable is at work in the same folder.
std::vector<std::string> removeStaleTempFiles(const std::string& folder) {
    std::vector<std::string> removed;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        long pid = leftoverOwner(name);
        if (pid == 0 || !it->is_regular_file(ec)) continue;
        // Another game saving into the same folder right now keeps its file for the moment it
        // needs; a number that names a live process after a reboot says nothing.
        std::error_code timeError;
        const auto written = std::filesystem::last_write_time(it->path(), timeError);
        // If the time cannot be read the file does not count as old, and only its number can then
        // condemn it.
        const bool old = !timeError && std::filesystem::file_time_type::clock::now() - written >
                                           std::chrono::seconds(kLeftoverAgeSeconds);
        // A process that has ended is not saving either.
        const bool ended = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        // A 10-second-old "a.dat.tmp1234" stays while process 1234 exists and goes if it has
        // ended; at 61 seconds it goes either way.
        if (pid != static_cast<long>(::getpid()) && !old && !ended) continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) removed.push_back(name);
    }
    return removed;
}

}  // namespace engine
