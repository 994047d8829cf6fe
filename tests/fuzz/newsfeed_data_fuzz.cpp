// libFuzzer target for "newsfeed.dat": any bytes must read without a crash or an out-of-bounds
// access; a failed read leaves the record as it was; a read record has version 2, keeps the
// stored values (a version-1 file's missing number is 0) and writes back in the file's
// layout, which reads back as the same record.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "services/news_manager.h"

namespace {
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "newsfeed.dat fuzz: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const clNewsManager::clData before{7, 8, "a", "b", 9};
    clNewsManager::clData read = before;
    std::string error;
    const bool ok = clNewsManager::mReadData(bytes, read, error);
    if (!ok) {
        if (!(read == before)) fail("a failed read changed the record");
        if (error.empty()) fail("a failure without its reason");
        return 0;
    }
    if (read.pVersion != clNewsManager::cDATA_VERSION) fail("a read record is not version 2");
    const std::vector<std::uint8_t> written = clNewsManager::mWriteData(read);
    // The launch count as stored; the picture number too, unless the stored version had none.
    auto int32At = [&](std::size_t at) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(data[at]) | static_cast<std::uint32_t>(data[at + 1]) << 8 |
                                         static_cast<std::uint32_t>(data[at + 2]) << 16 |
                                         static_cast<std::uint32_t>(data[at + 3]) << 24);
    };
    if (read.pRunCount != int32At(4)) fail("the launch count is not the one stored");
    if (int32At(0) <= 1 && read.pNFNumber != 0) fail("a version-1 file gave a picture number");
    // Three int32s around two strings, each after a one-byte length while it is under 128.
    if (read.pItunesURL.size() < 0x80 && read.pGoogleURL.size() < 0x80 &&
        written.size() != 14 + read.pItunesURL.size() + read.pGoogleURL.size()) {
        fail("a short record is not written in its layout");
    }
    clNewsManager::clData again;
    if (!clNewsManager::mReadData(written, again, error) || !(again == read)) fail("a written record does not read back");
    if (clNewsManager::mWriteData(again) != written) fail("writing is not stable");
    return 0;
}
