// One running engine: the scene, the frame clock and every service the game reaches through
// engine accessors. Creating a Runtime installs its services; destroying it removes them.
// The app makes one per process; tests make one per fixture.
// Reaching an accessor (engine::log(), engine::time(), engine::physics(), ...) with no runtime
// is a fault of the caller: it never crashes, but it is counted, the first such call of each
// accessor prints one ERROR line to stderr, and the call gets a stand-in service that belongs
// to no runtime (its log still echoes to stderr). Tests fail when a call was counted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/backends/ads.h"
#include "engine/backends/audio.h"
#include "engine/backends/clock.h"
#include "engine/backends/game_services.h"
#include "engine/backends/platform.h"
#include "engine/backends/renderer.h"
#include "engine/backends/web.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render_front_end.h"
#include "engine/resources.h"
#include "engine/storage.h"
#include "engine/time.h"

namespace engine {

class Scene;

struct RuntimeOptions {
    std::filesystem::path assetFolder;
    std::string saveFolder;  // empty: no save folder, nothing is saved (tests that never save)
    std::uint64_t seed = 0;
    bool echoLog = true;
    bool captureLog = false;
    bool logToFile = true;  // "shamble.log" in the save folder
    std::unique_ptr<engine::backends::Renderer> renderer;  // null: the headless recorder
    std::unique_ptr<engine::backends::Clock> clock;        // null: a manual clock at a fixed date
    std::unique_ptr<engine::backends::Audio> audio;        // null: the headless recorder
    std::unique_ptr<engine::backends::Web> web;            // null: offline
    std::unique_ptr<engine::backends::Ads> ads;            // null: the house network
    std::unique_ptr<engine::backends::GameServices> gameServices;  // null: none (never signed in)
    std::unique_ptr<engine::backends::Platform> platform;  // null: the headless one (no locale, no network)
};

class Runtime {
public:
    // A fixed local date for manual clocks: 2026-01-01 12:00, so runs do not depend on today.
    static constexpr std::int64_t kFixedStartTicks = 639'028'656'000'000'000;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* current();
    // How many accessor calls found no runtime since the last take; taking starts the count
    // again and lets each accessor print its ERROR line again.
    static int takeMissingCalls();

    // One frame of `rawSeconds` real time: main-thread work, time, updates, destroys, drawing.
    void step(double rawSeconds);
    // Application quit: onQuit everywhere.
    void quit();
    // The game asks to close (the player said so): the loop that steps it ends, then quit().
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Writes each frame's touches and keys (window events, a script, the bot), after the
    // input's beginFrame and before the scene updates.
    using InputSource = std::function<void(engine::Input&)>;
    void setInputSource(InputSource source) { inputSource_ = std::move(source); }

    Scene& scene() { return *scene_; }
    Time& time() { return time_; }
    engine::Log& log() { return log_; }
    engine::backends::Clock& clock() { return *clock_; }
    engine::Random& random() { return random_; }
    engine::Resources& resources() { return resources_; }
    engine::Storage& storage() { return storage_; }
    engine::TemplateRegistry& templates() { return templates_; }
    engine::backends::Renderer& renderer() { return *renderer_; }
    engine::Input& input() { return input_; }
    engine::backends::Audio& audio() { return *audio_; }
    engine::backends::Web& web() { return *web_; }
    engine::backends::Ads& ads() { return *ads_; }
    engine::backends::GameServices& gameServices() { return *gameServices_; }
    engine::backends::Platform& platform() { return *platform_; }
    Physics& physics() { return physics_; }
    RenderFrontEnd& renderFrontEnd() { return frontEnd_; }
    MainThreadQueue& mainQueue() { return mainQueue_; }
    // The clock when it is a manual one (headless runs advance it with simulated time).
    engine::backends::ManualClock* manualClock() { return manualClock_; }

private:
    Time time_;
    engine::Log log_;
    std::unique_ptr<engine::backends::Clock> clock_;
    engine::backends::ManualClock* manualClock_ = nullptr;
    engine::Random random_;
    engine::Resources resources_;
    engine::Storage storage_;
    engine::TemplateRegistry templates_;
    engine::Input input_;
    Physics physics_;
    std::unique_ptr<engine::backends::Renderer> renderer_;
    std::unique_ptr<engine::backends::Audio> audio_;
    RenderFrontEnd frontEnd_;
    MainThreadQueue mainQueue_;
    std::unique_ptr<engine::backends::Web> web_;  // after the queue: it goes first, with its worker
    std::unique_ptr<engine::backends::Ads> ads_;  // after the queue, as the web
    std::unique_ptr<engine::backends::GameServices> gameServices_;
    std::unique_ptr<engine::backends::Platform> platform_;
    InputSource inputSource_;
    std::unique_ptr<Scene> scene_;
    Runtime* previous_ = nullptr;
    bool quitRequested_ = false;
};

}  // namespace engine
