/*
 * Reads the program's arguments into a CommandLine with the CLI11 library. The options are bound
 * to the fields of `out` and carry their own checks, so a bad value is refused while parsing, with
 * a message that says what was expected. The caller gets either nothing, meaning go on, or an exit
 * code. parseScreenshot() serves as the check of one option and also turns such a text into a
 * request.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/backends/web.h"

namespace app {

namespace {

// Unsigned numbers take digits only: a stream would read "-1" as the largest number there is,
// and 23 digits as the largest that fits.
CLI::Validator wholeNumber(std::uint64_t aLow) {
    // A check answers with an empty string to accept and with the error message to refuse. The
    // lower bound is captured by value because the validator outlives this call.
    return CLI::Validator(
        [aLow](std::string& text) -> std::string {
            std::uint64_t value = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // from_chars stops at the first character that is no digit, so the end is compared
            // too: "12x" stops at the x and is refused. A number too large for 64 bits sets the
            // error code.
            const bool ok = !text.empty() && ec == std::errc{} && end == text.data() + text.size() && value >= aLow;
            return ok ? std::string{}
                      : "expected a whole number from " + std::to_string(aLow) + " to " +
                            std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not \"" + text + "\"";
        },
        "UINT");
}

}  // namespace

// No value means the program should go on. A number is the exit code to leave with, which also
// covers --help and --version, where nothing is wrong.
std::optional<int> parseCommandLine(int argc, char** argv, CommandLine& out) {
    CLI::App cli{"Shamble Road: a first-person run down a zombie-infested road."};
    cli.set_version_flag("--version", std::string("shamble ") + SHAMBLE_VERSION);
    cli.add_flag("--headless", out.headless, "Run without a window or sound device (fixed 1/60 s steps)");
    // seedGiven tells a seed typed by the user from the default, even when the two are the same
    // number.
    cli.add_option("--seed", out.seed, "Seed of the shared random generator")
        ->check(wholeNumber(0))
        ->each([&](const std::string&) { out.seedGiven = true; });
    // At least 1, while the seed above may be 0.
    cli.add_option("--frames", out.frames, "Stop after this many frames")->check(wholeNumber(1));
    cli.add_option("--save-dir", out.saveFolder, "Folder for save files (default: the desktop's preference folder)");
    cli.add_option("--assets", out.assetFolder, "Asset folder (default: assets next to the program, else the installed ../share/shamble-road)");
    cli.add_option("--trip", out.trip, "Start a trip of this many metres straight after the boot")
        ->check(CLI::IsMember({50, 75, 100}));
    cli.add_option("--missions", out.missions, "Missions on or off for this session (default: the options screen's choice, off)")
        ->check(CLI::IsMember({"on", "off"}));
    cli.add_flag("--bot", out.bot, "Let the built-in bot play the trip");
    cli.add_option("--weapon", out.weapon, "Gun the --trip sets out with: pistol, shotgun or machinegun")
        ->check(CLI::IsMember({"pistol", "shotgun", "machinegun"}));
    cli.add_flag("--tutorial", out.tutorial,
                 "Play the tutorial straight after the boot, then the trip (of --trip metres, else 50)");
    cli.add_option("--touches", out.touchScript, "Feed scripted touches from this file (FRAME down|move X Y, FRAME up)");
    cli.add_option("--ads", out.ads, "Ad network: house (the game's own cards) or off (every ad request fails)")
        ->check(CLI::IsMember({"house", "off"}));
    cli.add_option("--news-url", out.newsUrl, "Address the news pictures are fetched from (https:; plain http: only to this machine)")
        ->check([](const std::string& text) {
            // The check is made on the address of a picture, not on the folder alone. A missing
            // slash is added, so a text ending in "news" is tested as "news/nf_0.jpg". The test
            // for empty comes first because back() needs a character.
            const std::string picture = text + (text.empty() || text.back() == '/' ? "" : "/") + "nf_0.jpg";
            return engine::backends::isAllowedWebAddress(picture)
                       ? std::string{}
                       : std::string("expected an https: address (plain http: only to this machine), such as https://example.org/news/");
        });
    cli.add_option("--lang", out.language, "Language of the menus: en, pt, br, fr or cn (default: the system's)")
        ->check(CLI::IsMember({"en", "pt", "br", "fr", "cn"}));
    cli.add_flag("--store-screenshots", out.storeScreenshots,
                 "Developers: letting go of the key A saves screenshots/screen_NN.png in the save folder");
    cli.add_option("--window", out.windowSize, "Window size as WIDTHxHEIGHT (portrait 540x960 by default)")
        ->check([](const std::string& text) {
            auto x = text.find_first_of("xX");
            // For "540x960" the x is at 3, the first character that is no digit is also at 3, and
            // only digits follow. "x960" fails for want of a width, "540x" for want of a height,
            // and "5a0x960" because its first non-digit is at 1.
            bool digits = x != std::string::npos && x > 0 && x + 1 < text.size() &&
                          text.find_first_not_of("0123456789", 0) == x &&
                          text.find_first_not_of("0123456789", x + 1) == std::string::npos;
            return digits ? std::string{} : std::string("expected WIDTHxHEIGHT, such as 540x960");
        });
    cli.add_flag("--fullscreen", out.fullscreen, "Fill the screen (the game keeps its aspect, with bars)");
    cli.add_flag("--fixed-step", out.fixedStep, "With a window: fixed 1/60 s steps, as headless runs");
    cli.add_flag("--no-vsync", out.noVsync, "Do not wait for the display between frames");
    cli.add_option("--scene", out.scene, "What to show: the game from its boot, the renderer gallery or the model sheet")
        ->check(CLI::IsMember({"boot", "gallery", "models"}));
    cli.add_option("--quality", out.quality, "Graphics quality for this session (the saved setting stays as it is)")
        ->check(CLI::IsMember({"high", "low"}));
    cli.add_option("--screenshot", out.screenshots, "FRAME:FILE.png: write that frame's picture (repeatable)")
        ->check([](const std::string& text) {
            // Only the form is tested here; the parsed request is dropped and the option keeps its
            // text.
            return parseScreenshot(text) ? std::string{} : std::string("expected FRAME:FILE.png, such as 120:boot.png");
        });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The library reports asked-for help and version as exceptions too. exit() prints the
        // matching text and gives 0 for those, another code for a real mistake.
        return cli.exit(error);
    }
    return std::nullopt;
}

// Splits at the first colon, so the file name may hold more of them: "120:a:b.png" is frame 120
// and the file "a:b.png".
std::optional<ScreenshotRequest> parseScreenshot(const std::string& text) {
    auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return std::nullopt;
    ScreenshotRequest request;
    auto result = std::from_chars(text.data(), text.data() + colon, request.frame);
    // The number must reach exactly to the colon, which refuses "12x:boot.png". Frame 0 is refused
    // as well.
    if (result.ec != std::errc{} || result.ptr != text.data() + colon || request.frame == 0) return std::nullopt;
    request.file = text.substr(colon + 1);
    // Five characters are the least, one before the ending, so ".png" alone is refused. The length
    // is tested first, which keeps the subtraction from wrapping below zero. The ending must be in
    // small letters.
    if (request.file.size() < 5 || request.file.substr(request.file.size() - 4) != ".png") return std::nullopt;
    return request;
}

}  // namespace app
