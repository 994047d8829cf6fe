// One running engine: the scene, the frame clock and every service the game reaches through
// platform/ accessors. Creating a Runtime installs its services; destroying it removes them.
// The app makes one per process; tests make one per fixture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/main_thread_queue.h"
#include "engine/render_front_end.h"
#include "platform/audio.h"
#include "platform/clock_random_log.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/storage.h"
#include "platform/time.h"

namespace engine {

struct RuntimeOptions {
    std::filesystem::path assetFolder;
    std::string saveFolder;  // empty: no save folder (tests that never save)
    std::uint64_t seed = 0;
    bool echoLog = true;
    bool captureLog = false;
    bool logToFile = true;  // "shamble.log" in the save folder
    std::unique_ptr<platform::Renderer> renderer;  // null: the headless recorder
    std::unique_ptr<platform::Clock> clock;        // null: a manual clock at a fixed date
    std::unique_ptr<platform::Audio> audio;        // null: the headless recorder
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

    // One frame of `rawSeconds` real time: main-thread work, time, updates, destroys, drawing.
    void step(double rawSeconds);
    // Application quit: onQuit everywhere.
    void quit();

    // Writes each frame's touches and keys (window events, a script, the bot), after the
    // input's beginFrame and before the scene updates.
    using InputSource = std::function<void(platform::Input&)>;
    void setInputSource(InputSource source) { inputSource_ = std::move(source); }

    Scene& scene() { return *scene_; }
    Time& time() { return time_; }
    platform::Log& log() { return log_; }
    platform::Clock& clock() { return *clock_; }
    platform::Random& random() { return random_; }
    platform::Resources& resources() { return resources_; }
    platform::Storage& storage() { return storage_; }
    platform::TemplateRegistry& templates() { return templates_; }
    platform::Renderer& renderer() { return *renderer_; }
    platform::Input& input() { return input_; }
    Physics& physics() { return physics_; }
    platform::Audio& audio() { return *audio_; }
    RenderFrontEnd& renderFrontEnd() { return frontEnd_; }
    MainThreadQueue& mainQueue() { return mainQueue_; }
    // The clock when it is a manual one (headless runs advance it with simulated time).
    platform::ManualClock* manualClock() { return manualClock_; }

private:
    Time time_;
    platform::Log log_;
    std::unique_ptr<platform::Clock> clock_;
    platform::ManualClock* manualClock_ = nullptr;
    platform::Random random_;
    platform::Resources resources_;
    platform::Storage storage_;
    platform::TemplateRegistry templates_;
    platform::Input input_;
    Physics physics_;
    std::unique_ptr<platform::Renderer> renderer_;
    std::unique_ptr<platform::Audio> audio_;
    RenderFrontEnd frontEnd_;
    MainThreadQueue mainQueue_;
    InputSource inputSource_;
    std::unique_ptr<Scene> scene_;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
