// Save folder, whole-file reads and the atomic write every save goes through.
#include "engine/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

long posixWrite(int fd, const void* data, unsigned long size) { return ::write(fd, data, size); }
int posixOpen(const char* path, int flags, int mode) { return ::open(path, flags, mode); }

const FileOps kPosix{posixOpen, posixWrite, ::fsync, ::close, ::rename};
const FileOps* gOps = &kPosix;

void setError(std::string* error, const std::string& what) {
    if (error) *error = what;
}

std::string errnoText(const char* step, const std::string& path) {
    return std::string(step) + " \"" + path + "\": " + std::strerror(errno);
}

}  // namespace

const FileOps& posixFileOps() { return kPosix; }
void setFileOpsForTesting(const FileOps* ops) { gOps = ops ? ops : &kPosix; }

Storage::Storage(std::string saveFolder) { setSaveFolder(std::move(saveFolder)); }

void Storage::setSaveFolder(std::string folder) {
    folder_ = std::move(folder);
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

bool makeFolders(const std::string& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec && !std::filesystem::is_directory(path)) {
        setError(error, "cannot create \"" + path + "\": " + ec.message());
        return false;
    }
    return true;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& out, std::string* error) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, errnoText("cannot open", path));
        return false;
    }
    std::uint8_t buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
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

bool atomicWrite(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
    const FileOps& ops = *gOps;
    // One temp name per process, next to the target so the rename stays on one file system.
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    int fd = ops.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        setError(error, errnoText("cannot create", temp));
        return false;
    }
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
            if (n == 0) errno = ENOSPC;
            return fail("cannot write");
        }
        done += static_cast<std::size_t>(n);
    }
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
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool copyFile(const std::string& from, const std::string& to, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(from, bytes, error)) return false;
    return atomicWrite(to, bytes, error);
}

}  // namespace engine
