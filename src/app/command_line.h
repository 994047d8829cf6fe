// The game's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::optional<std::uint64_t> frames;
    std::string saveFolder;
    std::string assetFolder;
    // Run options: a trip straight after the boot, played by the bot or by scripted touches.
    std::optional<int> trip;
    bool bot = false;
    // The gun the trip sets out with ("pistol", "shotgun", "machinegun"); empty: the profile's.
    std::string weapon;
    // The tutorial run first (as options' reset tutorial and then a trip), then the trip.
    bool tutorial = false;
    std::string touchScript;
    std::string ads = "house";  // "house" (the desktop's own cards) or "off"
    // "on" or "off": the missions for this session (empty: the player's stored choice).
    std::string missions;
    // Where the news pictures are ("https://.../", plain http: only to this machine); "" none.
    std::string newsUrl;
    // The store pictures' tool: the key A saves screenshots/screen_NN.png.
    bool storeScreenshots = false;
    // The menus' language for this launch ("en", "pt", "br", "fr", "cn"); empty: the system's.
    std::string language;

    // Window mode.
    std::string windowSize = "540x960";  // "WxH"
    bool fullscreen = false;
    bool fixedStep = false;  // 1/60 s steps and a fixed date even with a window (repeatable pictures)
    bool noVsync = false;
    std::string scene = "boot";  // "boot", "gallery" or "models"
    std::string quality;  // "high" or "low" for this session; "" the profile's setting
    // "FRAME:FILE.png": write the picture of that frame (1 is the first frame drawn).
    std::vector<std::string> screenshots;
};

struct ScreenshotRequest {
    std::uint64_t frame = 0;
    std::string file;
};
// "120:shot.png" to its frame and file; nothing for anything else.
std::optional<ScreenshotRequest> parseScreenshot(const std::string& text);

// Parses argv; on --help, --version or an error it prints and returns the exit code to use.
std::optional<int> parseCommandLine(int argc, char** argv, CommandLine& out);

}  // namespace app
