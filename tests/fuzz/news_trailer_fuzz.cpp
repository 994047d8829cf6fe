// libFuzzer target for the news picture's trailer: any bytes of a downloaded "newsfeed.jpg"
// must read without a crash or an out-of-bounds access; a read that succeeds gives two
// trimmed UTF-8 links that fit the 130-byte trailer, writing them again reads back the same,
// and the store-link check takes whatever it gives.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "core/binary_writer.h"
#include "engine/utf8.h"
#include "services/news_manager.h"

namespace {
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "news trailer fuzz: %s\n", what);
    std::abort();
}

bool trimmed(const std::string& s) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    return s.empty() || (kSpace.find(s.front()) == std::string_view::npos && kSpace.find(s.back()) == std::string_view::npos);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    clNewsManager::stLinks links{"untouched", "untouched"};
    std::string error;
    const bool ok = clNewsManager::mParseTrailer(bytes, links, error);
    if (ok != error.empty()) fail("a result without its reason, or a reason without a failure");
    if (size < clNewsManager::cTRAILER_SIZE && ok) fail("a file shorter than its trailer read");
    if (!ok) {
        if (links.pItunesURL != "untouched" || links.pGoogleURL != "untouched") fail("a failed read changed the links");
        return 0;
    }
    for (const std::string* link : {&links.pItunesURL, &links.pGoogleURL}) {
        if (!engine::isValidUtf8(*link)) fail("a link that is not UTF-8");
        if (!trimmed(*link)) fail("a link not trimmed");
        if (link->size() > clNewsManager::cTRAILER_SIZE) fail("a link longer than the trailer");
    }
    (void)clNewsManager::mIsStoreLink(links.pGoogleURL);
    // Written again into a trailer of its own, the same two links come back.
    clBinaryWriter writer;
    writer.WriteString(links.pItunesURL);
    writer.WriteString(links.pGoogleURL);
    std::vector<std::uint8_t> again = writer.mBytes();
    if (again.size() > clNewsManager::cTRAILER_SIZE) fail("two links that did not fit the trailer");
    again.resize(clNewsManager::cTRAILER_SIZE, 0);
    clNewsManager::stLinks back;
    if (!clNewsManager::mParseTrailer(again, back, error)) fail("written links do not read back");
    if (back.pItunesURL != links.pItunesURL || back.pGoogleURL != links.pGoogleURL) fail("written links read back changed");
    return 0;
}
