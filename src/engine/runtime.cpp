#include "engine/runtime.h"

#include "engine/headless/null_renderer.h"
#include "engine/headless/recording_audio.h"

#include <malloc.h>

namespace engine {

namespace {
Runtime* gCurrent = nullptr;

// Used only when no runtime exists (static destructors, a stray call in a tool): never crash.
struct Fallbacks {
    Time time;
    platform::Log log;
    platform::SystemClock clock;
    platform::Random random;
    platform::Resources resources;
    platform::Storage storage;
    platform::TemplateRegistry templates;
    headless::NullRenderer renderer;
    headless::RecordingAudio audio;
    MainThreadQueue queue;
    platform::Input input;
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
      audio_(std::move(options.audio)) {
    if (!clock_) {
        auto manual = std::make_unique<platform::ManualClock>(kFixedStartTicks);
        manualClock_ = manual.get();
        clock_ = std::move(manual);
    }
    if (!renderer_) renderer_ = std::make_unique<headless::NullRenderer>();
    if (!audio_) audio_ = std::make_unique<headless::RecordingAudio>();
    log_.setEchoToStderr(options.echoLog);
    log_.setCapture(options.captureLog);
    if (!options.saveFolder.empty()) {
        std::string error;
        if (platform::makeFolders(options.saveFolder, &error)) {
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

}  // namespace engine

namespace platform {

using engine::gCurrent;

Clock& clock() { return gCurrent ? gCurrent->clock() : engine::fallbacks().clock; }
Random& random() { return gCurrent ? gCurrent->random() : engine::fallbacks().random; }
Log& log() { return gCurrent ? gCurrent->log() : engine::fallbacks().log; }
Resources& resources() { return gCurrent ? gCurrent->resources() : engine::fallbacks().resources; }
TemplateRegistry& templates() { return gCurrent ? gCurrent->templates() : engine::fallbacks().templates; }
Storage& storage() { return gCurrent ? gCurrent->storage() : engine::fallbacks().storage; }
Input& input() { return gCurrent ? gCurrent->input() : engine::fallbacks().input; }
Renderer& renderer() { return gCurrent ? gCurrent->renderer() : engine::fallbacks().renderer; }
Audio& audio() { return gCurrent ? gCurrent->audio() : engine::fallbacks().audio; }
void addImmediatePass(ImmediatePass* pass) {
    if (gCurrent) gCurrent->renderFrontEnd().addPass(pass);
}
void removeImmediatePass(ImmediatePass* pass) {
    if (gCurrent) gCurrent->renderFrontEnd().removePass(pass);
}

}  // namespace platform
