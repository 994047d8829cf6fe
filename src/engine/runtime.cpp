#include "engine/runtime.h"

#include "engine/backends/headless/headless_platform.h"
#include "engine/backends/headless/null_renderer.h"
#include "engine/backends/house/house_ads.h"
#include "engine/backends/headless/offline_web.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/scene.h"

// glibc's malloc_trim hands freed heap back to the system; other C libraries (the browser's)
// have no such call, and there the collection request only frees what the scene held.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <atomic>
#include <cstdio>

namespace engine {

namespace {
// A plain pointer with no synchronisation: no runtime may be created or destroyed while another
// thread could be inside an accessor.
Runtime* gCurrent = nullptr;

// Answers an accessor called with no runtime, which is a fault that is counted and told.
// Never destroyed, so a call from a static destructor still finds it.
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
    backends::house::HouseAds ads;
    backends::NoGameServices gameServices;
    backends::headless::HeadlessPlatform platform;
    MainThreadQueue queue;
    engine::Input input;
    Physics physics;
};

// Each accessor that can be reached with no runtime, for its ERROR line.
enum class Service { Time, MainQueue, Random, Log, Resources, Templates, Storage, Input, Physics, Clock, Renderer,
                     Audio, Web, Ads, GameServices, Platform, Count };
// Indexed by the Service value, so both lists must keep the same order: Random is 2 and picks the
// third entry, "engine::random()". The assertion below catches a missing name but not two swapped
// ones.
constexpr const char* kServiceNames[] = {"engine::time()", "engine::mainThreadQueue()", "engine::random()",
                                         "engine::log()", "engine::resources()", "engine::templates()",
                                         "engine::storage()", "engine::input()", "engine::physics()",
                                         "engine::backends::clock()", "engine::backends::renderer()",
                                         "engine::backends::audio()", "engine::backends::web()",
                                         "engine::backends::ads()", "engine::backends::gameServices()",
                                         "engine::backends::platform()"};
static_assert(std::size(kServiceNames) == static_cast<std::size_t>(Service::Count));

std::atomic<int> gMissingCalls{0};
std::atomic<bool> gTold[static_cast<std::size_t>(Service::Count)];

// Counts every call but prints once per service: exchange returns the old flag, so even when two
// threads arrive together only one sees false. Three stray log() calls and one time() call count
// as 4 and print two lines.
Fallbacks& fallbacks(Service service) {
    static Fallbacks* f = new Fallbacks;
    gMissingCalls.fetch_add(1, std::memory_order_relaxed);
    if (!gTold[static_cast<std::size_t>(service)].exchange(true)) {
        std::fprintf(stderr, "ERROR: %s called with no engine runtime: a stand-in answers and keeps nothing\n",
                     kServiceNames[static_cast<std::size_t>(service)]);
    }
    return *f;
}
}  // namespace

// saveFolder is passed on without a move because the body still reads it.
Runtime::Runtime(RuntimeOptions options)
    : clock_(std::move(options.clock)),
      random_(options.seed),
      resources_(std::move(options.assetFolder)),
      storage_(options.saveFolder),
      renderer_(std::move(options.renderer)),
      audio_(std::move(options.audio)),
      web_(std::move(options.web)),
      ads_(std::move(options.ads)),
      gameServices_(std::move(options.gameServices)),
      platform_(std::move(options.platform)) {
    // The raw pointer is taken before ownership moves into clock_. It stays null for a clock
    // supplied through the options, even a manual one, so step() leaves such a clock for its owner
    // to advance.
    if (!clock_) {
        auto manual = std::make_unique<engine::backends::ManualClock>(kFixedStartTicks);
        manualClock_ = manual.get();
        clock_ = std::move(manual);
    }
    // The getters dereference these pointers unchecked, so none may stay null past this point.
    if (!renderer_) renderer_ = std::make_unique<backends::headless::NullRenderer>();
    if (!audio_) audio_ = std::make_unique<backends::headless::RecordingAudio>();
    if (!web_) web_ = std::make_unique<backends::headless::OfflineWeb>();
    if (!ads_) ads_ = std::make_unique<backends::house::HouseAds>();
    if (!gameServices_) gameServices_ = std::make_unique<backends::NoGameServices>();
    if (!platform_) platform_ = std::make_unique<backends::headless::HeadlessPlatform>();
    log_.setEchoToStderr(options.echoLog);
    log_.setCapture(options.captureLog);
    if (!options.saveFolder.empty()) {
        std::string error;
        if (engine::makeFolders(options.saveFolder, &error) && engine::folderWritable(options.saveFolder, &error)) {
            // Opened before the leftover files are removed, so the warnings about them can reach
            // the file as well.
            if (options.logToFile) log_.openFile(storage_.pathOf("shamble.log"));
            for (const std::string& name : engine::removeStaleTempFiles(options.saveFolder)) {
                log_.warning("Removed \"" + name + "\", left by a save that was cut short");
            }
        } else {
            // Whatever is there may still be read; nothing is written anywhere else instead.
            storage_.setWritable(false);
            log_.error("Save folder unavailable: " + error + "; playing without saving");
        }
    }
    previous_ = gCurrent;
    gCurrent = this;
    scene_ = std::make_unique<Scene>();
}

Runtime::~Runtime() {
    scene_.reset();  // components may still log, release textures or stop sounds while they go
    // Must follow the scene's end, whose onDestroy handlers need this runtime's services. The
    // remaining members are destroyed after this line, when accessors no longer lead here.
    gCurrent = previous_;
}

Runtime* Runtime::current() { return gCurrent; }

void Runtime::step(double rawSeconds) {
    // Runs before time advances, so queued work still sees the previous frame's time.
    mainQueue_.drain();
    time_.advance(rawSeconds);
    if (manualClock_) manualClock_->advanceSeconds(time_.unscaledFrameTime());
    input_.beginFrame();
    if (inputSource_) inputSource_(input_);
    scene_->update();
    scene_->lateUpdate();
    physics_.step(*scene_);
    // Frees what the updates and the physics step queued for destruction, before the front end
    // draws the scene.
    scene_->flushDestroyed();
    audio_->update(time_.unscaledFrameTime());
    // Taking the request clears it, so one request gives one trim, after the destroyed nodes have
    // released their memory.
    if (scene_->takeCollectionRequest()) {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
    frontEnd_.render(*scene_, *renderer_);
}

// Reaches only components that are active and enabled at this moment; it destroys nothing and
// leaves quitRequested_ as it was.
void Runtime::quit() { scene_->quit(); }

// The runtime is looked up on every call. A returned reference lasts no longer than the runtime it
// came from, so don't keep one across runtimes.
Time& time() { return gCurrent ? gCurrent->time() : fallbacks(Service::Time).time; }
MainThreadQueue& mainThreadQueue() { return gCurrent ? gCurrent->mainQueue() : fallbacks(Service::MainQueue).queue; }

Random& random() { return gCurrent ? gCurrent->random() : fallbacks(Service::Random).random; }
Log& log() { return gCurrent ? gCurrent->log() : fallbacks(Service::Log).log; }
Resources& resources() { return gCurrent ? gCurrent->resources() : fallbacks(Service::Resources).resources; }
TemplateRegistry& templates() { return gCurrent ? gCurrent->templates() : fallbacks(Service::Templates).templates; }
Storage& storage() { return gCurrent ? gCurrent->storage() : fallbacks(Service::Storage).storage; }
Input& input() { return gCurrent ? gCurrent->input() : fallbacks(Service::Input).input; }
Physics& physics() { return gCurrent ? gCurrent->physics() : fallbacks(Service::Physics).physics; }
// With no runtime the pass is dropped without being counted, and a runtime made later won't know
// of it. Removal goes to whichever runtime is current, so remove a pass while the one that
// received it still is.
void addImmediatePass(ImmediatePass* pass) {
    if (gCurrent) gCurrent->renderFrontEnd().addPass(pass);
}
void removeImmediatePass(ImmediatePass* pass) {
    if (gCurrent) gCurrent->renderFrontEnd().removePass(pass);
}

// Flags and count are reset in separate steps, so call this while no other thread uses the
// accessors. After four stray calls it returns 4, and 0 if asked again at once.
int Runtime::takeMissingCalls() {
    for (auto& told : gTold) told.store(false);
    return gMissingCalls.exchange(0);
}

}  // namespace engine

namespace engine::backends {

Clock& clock() { return gCurrent ? gCurrent->clock() : fallbacks(Service::Clock).clock; }
Renderer& renderer() { return gCurrent ? gCurrent->renderer() : fallbacks(Service::Renderer).renderer; }
Audio& audio() { return gCurrent ? gCurrent->audio() : fallbacks(Service::Audio).audio; }
Web& web() { return gCurrent ? gCurrent->web() : fallbacks(Service::Web).web; }
Ads& ads() { return gCurrent ? gCurrent->ads() : fallbacks(Service::Ads).ads; }
GameServices& gameServices() { return gCurrent ? gCurrent->gameServices() : fallbacks(Service::GameServices).gameServices; }
Platform& platform() { return gCurrent ? gCurrent->platform() : fallbacks(Service::Platform).platform; }

}  // namespace engine::backends
