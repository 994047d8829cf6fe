/*
 * Turns bad command-line input into text for the caller to show. The asset folder check returns
 * its reason, the touch script loaders pass theirs through a string or the log, and the last two
 * functions list options that this run will ignore. Nothing is kept between calls.
 */
#include "app/startup_checks.h"

#include <sstream>

#include "engine/log.h"
#include "engine/storage.h"

namespace app {

std::string assetFolderProblem(const std::filesystem::path& folder) {
    const std::string name = "asset folder \"" + folder.string() + "\"";
    // The error_code overloads report failure here instead of throwing; a path that cannot be
    // examined therefore counts as not existing.
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) return name + " does not exist";
    if (!std::filesystem::is_directory(folder, ec)) return name + " is not a folder";
    std::filesystem::directory_iterator it(folder, ec);
    // Must come before the emptiness test: an iterator that failed to open equals the end iterator
    // too, and the folder would be called empty.
    if (ec) return name + " cannot be read: " + ec.message();
    if (it == std::filesystem::directory_iterator()) return name + " is empty";
    return {};
}

bool loadTouchScript(const std::string& path, engine::backends::headless::TouchScript& script, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    std::error_code ec;
    // A missing path is not a folder, so it passes here and gets its reason from the read below.
    if (std::filesystem::is_directory(path, ec)) return fail("is a folder, not a touch script");
    std::vector<std::uint8_t> bytes;
    std::string readError;
    if (!engine::readWholeFile(path, bytes, &readError)) return fail(readError);
    std::string parseError;
    if (!script.parse(std::string(bytes.begin(), bytes.end()), &parseError)) return fail(parseError);
    return true;
}

std::shared_ptr<engine::backends::headless::TouchScript> loadTouchScript(const std::string& aFile, engine::Log& aLog) {
    auto script = std::make_shared<engine::backends::headless::TouchScript>();
    std::string error;
    if (!loadTouchScript(aFile, *script, &error)) {
        aLog.error("Touch script " + error);
        return nullptr;
    }
    return script;
}

std::vector<std::string> droppedScreenshots(const CommandLine& cli, bool window) {
    std::vector<std::string> lines;
    for (const std::string& text : cli.screenshots) {
        const std::optional<ScreenshotRequest> shot = parseScreenshot(text);
        // Text that does not parse gets no line here.
        if (!shot) continue;
        if (!window) {
            // The last frame itself still counts: with --frames 100, a shot at 100 is kept and one
            // at 101 is listed.
            lines.push_back("--screenshot " + text + " is not taken: a headless run draws no pictures");
        } else if (cli.frames && shot->frame > *cli.frames) {
            lines.push_back("--screenshot " + text + " is not taken: the run stops at --frames " +
                            std::to_string(*cli.frames));
        }
    }
    return lines;
}

std::vector<std::string> droppedNewsUrl(const CommandLine& cli, bool window) {
    if (window || cli.newsUrl.empty()) return {};
    return {"--news-url " + cli.newsUrl + " is not used: a headless run has no web, so no news is fetched"};
}

}  // namespace app
