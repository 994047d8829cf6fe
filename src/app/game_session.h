// One game from boot on: the runtime with its backends, the game's templates and the first
// scene. The headless frame loop steps it at a fixed 1/60 s, so the same seed and the same
// input give the same run, frame for frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/renderer.h"
#include "engine/runtime.h"

namespace app {

inline constexpr double kFixedStep = 1.0 / 60.0;

struct SessionOptions {
    std::uint64_t seed = 0;
    std::filesystem::path assetFolder;
    std::string saveFolder;         // empty: play without saving
    std::string saveFolderProblem;  // why there is no save folder, said as the session starts
    std::vector<std::string> startWarnings;  // said as the session starts (options that do nothing)
    bool echoLog = true;
    bool captureLog = false;
    std::unique_ptr<engine::backends::Renderer> renderer;  // null: headless
    std::unique_ptr<engine::backends::Clock> clock;        // null: a manual clock at a fixed date
    std::unique_ptr<engine::backends::Audio> audio;        // null: the headless recorder
    std::unique_ptr<engine::backends::Web> web;            // null: offline
    std::unique_ptr<engine::backends::Ads> ads;            // null: the house network
    bool adsOn = true;                                     // --ads off: no network at all
    std::unique_ptr<engine::backends::GameServices> gameServices;  // null: none
    std::unique_ptr<engine::backends::Platform> platform;          // null: the headless one (no locale)
    std::string scene = "boot";                    // "boot" (the game), "gallery" or "models"
    std::optional<bool> missions;                  // the missions for this session; none: the stored choice
    std::string newsUrl;                           // the news feed's address; "" none
    bool storeScreenshots = false;                 // the store pictures' tool in the scene
    // A language index chosen for this launch (-1: none, the device's locale as the platform
    // tells it).
    int languageOverride = -1;
    int quality = -1;  // graphics quality for this session: 0 low, 1 high, -1 the profile's
};

// What a run of the game reports at exit, as one JSON line.
struct Summary {
    std::uint64_t frames = 0;
    double seconds = 0.0;
    std::string flow = "None";  // the game flow's state, "None" before it exists
    int screen = -1;            // menu screen index requested last
    bool loader = false;        // the loader still exists
    std::string bootFailure;    // why the boot stopped, if it did
    int errors = 0;
    int warnings = 0;
    std::string runJson;  // the "run" object when a trip was played, else empty
    std::string profileJson;  // the "profile" object once the profile is loaded, else empty
    std::string screensJson = "{}";  // times each screen was shown, by index
    std::string tripsJson;           // trips started by length, and finished
    std::string missionsJson;        // missions completed, once the mission system exists
    std::string powerUpsJson;        // power-up packs the trips took, with the mission system
    std::string tutorialJson;        // the tutorial: completed, skipped, lessons done
    std::string frameJson;    // the "frame_ms" object: frame times of the run, else empty
};

std::string toJson(const Summary& summary);

class GameSession {
public:
    explicit GameSession(SessionOptions options);
    ~GameSession();

    void step(double seconds = kFixedStep);
    void run(std::uint64_t frames);
    Summary summary() const;
    engine::Runtime& runtime() { return *runtime_; }

private:
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace app
