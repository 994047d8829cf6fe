#include "engine/runtime.h"

#include "engine/backends/headless/headless_platform.h"
#include "engine/backends/headless/null_renderer.h"
#include "engine/backends/headless/offline_web.h"
#include "engine/backends/headless/recording_audio.h"

#include <malloc.h>

namespace engine {

namespace {
Runtime* gCurrent = nullptr;

// Used only when no runtime exists (static destructors, a stray call in a tool): never crash.
struct Fallbacks {
    Time time;
    engine::Log log;
    engine::backends::SystemClock clock;
    engine::Random random;
    engine::Resources resources;
    engine::Storage storage;
    engine::TemplateRegistry templates;
    backends::headless::NullRenderer renderer;
    backends::headless::RecordingAudio audio;
    backends::headless::OfflineWeb web;
    backends::NoGameServices gameServices;
    backends::headless::HeadlessPlatform platform;
    MainThreadQueue queue;
    engine::Input input;
};
Fallbacks& fallbacks() {
    static Fallbacks f;
    return f;
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : clock_(std::move(options.clock)),
      random_(options.seed),
      resources_(std::move(options.assetFolder)),
      storage_(options.saveFolder),
      renderer_(std::move(options.renderer)),
      audio_(std::move(options.audio)),
      web_(std::move(options.web)),
      gameServices_(std::move(options.gameServices)),
      platform_(std::move(options.platform)) {
    if (!clock_) {
        auto manual = std::make_unique<engine::backends::ManualClock>(kFixedStartTicks);
        manualClock_ = manual.get();
        clock_ = std::move(manual);
    }
    if (!renderer_) renderer_ = std::make_unique<backends::headless::NullRenderer>();
    if (!audio_) audio_ = std::make_unique<backends::headless::RecordingAudio>();
    if (!web_) web_ = std::make_unique<backends::headless::OfflineWeb>();
    if (!gameServices_) gameServices_ = std::make_unique<backends::NoGameServices>();
    if (!platform_) platform_ = std::make_unique<backends::headless::HeadlessPlatform>();
    log_.setEchoToStderr(options.echoLog);
    log_.setCapture(options.captureLog);
    if (!options.saveFolder.empty()) {
        std::string error;
        if (engine::makeFolders(options.saveFolder, &error)) {
            if (options.logToFile) log_.openFile(storage_.pathOf("shamble.log"));
        } else {
            log_.warning("Save folder unavailable: " + error);
        }
    }
    previous_ = gCurrent;
    gCurrent = this;
    scene_ = std::make_unique<Scene>();
}

Runtime::~Runtime() {
    scene_.reset();  // components may still log, release textures or stop sounds while they go
    gCurrent = previous_;
}

Runtime* Runtime::current() { return gCurrent; }

void Runtime::step(double rawSeconds) {
    mainQueue_.drain();
    time_.advance(rawSeconds);
    if (manualClock_) manualClock_->advanceSeconds(time_.unscaledFrameTime());
    input_.beginFrame();
    if (inputSource_) inputSource_(input_);
    scene_->update();
    scene_->lateUpdate();
    physics_.step(*scene_);
    scene_->flushDestroyed();
    audio_->update(time_.unscaledFrameTime());
    if (scene_->takeCollectionRequest()) malloc_trim(0);
    frontEnd_.render(*scene_, *renderer_);
}

void Runtime::quit() { scene_->quit(); }

Time& time() { return gCurrent ? gCurrent->time() : fallbacks().time; }
MainThreadQueue& mainThreadQueue() { return gCurrent ? gCurrent->mainQueue() : fallbacks().queue; }

Random& random() { return gCurrent ? gCurrent->random() : fallbacks().random; }
Log& log() { return gCurrent ? gCurrent->log() : fallbacks().log; }
Resources& resources() { return gCurrent ? gCurrent->resources() : fallbacks().resources; }
TemplateRegistry& templates() { return gCurrent ? gCurrent->templates() : fallbacks().templates; }
Storage& storage() { return gCurrent ? gCurrent->storage() : fallbacks().storage; }
Input& input() { return gCurrent ? gCurrent->input() : fallbacks().input; }
void addImmediatePass(ImmediatePass* pass) {
    if (gCurrent) gCurrent->renderFrontEnd().addPass(pass);
}
void removeImmediatePass(ImmediatePass* pass) {
    if (gCurrent) gCurrent->renderFrontEnd().removePass(pass);
}

}  // namespace engine

namespace engine::backends {

Clock& clock() { return gCurrent ? gCurrent->clock() : fallbacks().clock; }
Renderer& renderer() { return gCurrent ? gCurrent->renderer() : fallbacks().renderer; }
Audio& audio() { return gCurrent ? gCurrent->audio() : fallbacks().audio; }
Web& web() { return gCurrent ? gCurrent->web() : fallbacks().web; }
GameServices& gameServices() { return gCurrent ? gCurrent->gameServices() : fallbacks().gameServices; }
Platform& platform() { return gCurrent ? gCurrent->platform() : fallbacks().platform; }

}  // namespace engine::backends
