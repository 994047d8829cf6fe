/*
 * Watches for the key's release at the end of the frame, settles on the folder and asks the
 * renderer for an enlarged capture. The number comes from both the running counter and the files
 * on disk, and the counter moves only once the folder is known to exist.
 */
#include "services/take_store_screenshots.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>

#include "core/aux_functions.h"
#include "engine/backends/renderer.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/storage.h"

int clTakeStoreScreenshots::pCounter = 0;

// Pads to two digits only: 7 gives "screen_07.png", 123 gives "screen_123.png".
std::string clTakeStoreScreenshots::mFileName(int aNumber) {
    return "screen_" + std::string(aNumber < 10 ? "0" : "") + std::to_string(aNumber) + ".png";
}

int clTakeStoreScreenshots::mHighestNumberIn(const std::string& aFolder) {
    constexpr std::string_view kStem = "screen_", kExtension = ".png";
    int highest = 0;
    std::error_code error;
    // With the error code passed in, a folder that can't be opened gives an empty loop, and so 0,
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(aFolder, error)) {
        const std::string name = entry.path().filename().string();
        // The length test asks for at least one character between stem and extension, which keeps
        // the substr below from underflowing.
        if (name.size() <= kStem.size() + kExtension.size() || !name.starts_with(kStem) || !name.ends_with(kExtension)) continue;
        const std::string_view digits = std::string_view(name).substr(kStem.size(), name.size() - kStem.size() - kExtension.size());
        int number = 0;
        const auto [end, result] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The parse has to use up the whole middle part: "screen_12b.png" stops at the b and is
        // passed over, as is a number too big for int.
        if (result == std::errc() && end == digits.data() + digits.size()) highest = std::max(highest, number);
    }
    return highest;
}

void clTakeStoreScreenshots::onLateUpdate() {
    if (!engine::input().keyReleased(engine::Key::StoreShot)) return;
    const std::string save = clAuxFunctions::mGetApplicationSavePath();
    if (save.empty() || !engine::storage().canWrite()) {
        engine::log().warning("Store picture not taken: no save folder");
        return;
    }
    // Joined as is, so the save path has to bring its own trailing slash.
    const std::string folder = save + "screenshots/";
    std::string error;
    if (!engine::makeFolders(folder, &error)) {
        engine::log().warning("Store picture not taken: " + error);
        return;
    }
    // With the counter at 2 and "screen_07.png" on disk the next number is 8. The counter keeps
    // its step even when the capture fails, which leaves a gap in the numbers.
    pCounter = std::max(pCounter, mHighestNumberIn(folder)) + 1;
    const std::string path = folder + mFileName(pCounter);
    if (engine::backends::renderer().captureLarge(path, cSUPERSIZE)) engine::log().info("Store picture: " + path);
}
