// libFuzzer target for the desktop's "gameservices.dat": any text must read without a crash;
// what reads keeps to the file's rules and writes back as the same text, and what is written
// reads back as the same record.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/backends/desktop/local_game_services.h"
#include "engine/utf8.h"

namespace {
using Local = engine::backends::desktop::LocalGameServices;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "game services file fuzz: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto record = Local::parse(text, &error);
    if (!record) {
        if (error.empty()) fail("a failure without its reason");
        return 0;
    }
    if (record->player.empty() || record->player.size() > Local::kMaxNameBytes || !engine::isValidUtf8(record->player)) {
        fail("a player name outside its rules");
    }
    if (record->best.size() > Local::kMaxEntries || record->percent.size() > Local::kMaxEntries) fail("too many entries");
    for (const auto& [id, best] : record->best) {
        if (!Local::validId(id) || best < 0) fail("a score outside its rules");
    }
    for (const auto& [id, percent] : record->percent) {
        if (!Local::validId(id) || !(percent >= 0.0 && percent <= 100.0)) fail("an achievement outside its rules");
    }
    const std::string written = Local::serialize(*record);
    const auto again = Local::parse(written, &error);
    if (!again || !(*again == *record)) fail("a written record does not read back");
    if (Local::serialize(*again) != written) fail("writing is not stable");
    return 0;
}
