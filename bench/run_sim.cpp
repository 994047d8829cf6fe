// The run simulation's cost. Prints three figures:
//  - microseconds per simulated frame at peak load: every pooled object of every slot live on
//    the road (objects the road hands back are placed again at once), goal at most 20;
//  - heap allocations per frame in a steady-state run: a 100 m trip played by the bot, after
//    its start, goal 0; for the whole frame and for the simulation alone (the frame without
//    its drawing), so a count can be told apart;
//  - the real-time factor of that run: simulated seconds per second of work, goal at least
//    1,500 (the bot's campaigns, the soak and the pattern trials all run on it).
// `run_sim --trace-allocations` also prints the call stack of the first allocation of each
// steady measurement, when there is one.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <malloc.h>

#include "alloc_counter.h"
#include "app/bot/bot.h"
#include "app/game_session.h"
#include "app/run_driver.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/scene.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/road/maestro.h"
#include "run/road/road_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

// The benchmark's own save folder, gone when it ends: the game saves as it always does, and
// never where the benchmark was started.
struct TempSaveFolder {
    std::string path;
    TempSaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shamble-run-sim-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~TempSaveFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

app::SessionOptions quiet() {
    static TempSaveFolder saves;
    app::SessionOptions o;
    o.seed = 7;
    o.assetFolder = SHAMBLE_BENCH_ASSETS;
    o.saveFolder = saves.path;
    o.echoLog = false;
    return o;
}

// Puts every free pooled object back on the road, spread over the ladder's nodes.
int fillPool(clEngine& run) {
    clEnemyFactory* factory = run.enemyFactory.get();
    clEnemyDispenser* dispenser = run.enemyDispenser.get();
    clMaestro* ladder = run.maestro.get();
    int placed = 0;
    for (int slot = 0; slot < factory->mSlotCount(); ++slot) {
        for (;;) {
            const int start = factory->enemyTypeStartingIndexes[static_cast<std::size_t>(slot)];
            const int end = start + factory->mSlotSize(slot);
            int free = -1;
            for (int i = start; i < end; ++i) {
                if (factory->GetEnemy(i)->isAvailable) {
                    free = i;
                    break;
                }
            }
            if (free == -1) break;
            const int id = dispenser->SpawnEnemy(slot);
            ladder->PlaceEnemyAtNode(id, (id * 7) % clMaestro::NODES_COUNT, 0);
            ++placed;
        }
    }
    return placed;
}

// Where a peak frame's time goes: the same steps as Runtime::step, each on its own clock.
struct PeakBreakdown {
    double updates = 0.0;  // update and late update
    double physics = 0.0;
    double destroys = 0.0;
    double drawing = 0.0;
    double rest = 0.0;  // queue, time, input, audio
};

void timedSteps(engine::Runtime& rt, PeakBreakdown& b) {
    auto since = [](Clock::time_point& t) {
        const auto now = Clock::now();
        const double us = std::chrono::duration<double, std::micro>(now - t).count();
        t = now;
        return us;
    };
    auto t = Clock::now();
    rt.mainQueue().drain();
    rt.time().advance(app::kFixedStep);
    if (rt.manualClock()) rt.manualClock()->advanceSeconds(rt.time().unscaledFrameTime());
    rt.input().beginFrame();
    b.rest += since(t);
    rt.scene().update();
    rt.scene().lateUpdate();
    b.updates += since(t);
    rt.physics().step(rt.scene());
    b.physics += since(t);
    rt.scene().flushDestroyed();
    b.destroys += since(t);
    rt.audio().update(rt.time().unscaledFrameTime());
    if (rt.scene().takeCollectionRequest()) malloc_trim(0);
    b.rest += since(t);
    rt.renderFrontEnd().render(rt.scene(), rt.renderer());
    b.drawing += since(t);
}

// With `breakdown`, the same frames again, split by step instead of timed whole.
double peakMicrosecondsPerFrame(PeakBreakdown* breakdown = nullptr) {
    app::GameSession session(quiet());
    app::RunDriver driver(100);
    for (int i = 0; i < 60 * 12 && !(clGameRefs::pEngine.pScript && clGameRefs::pEngine.pScript->currentState == clEngine::STATE_IDLE); ++i) {
        driver.beforeFrame();
        session.step();
    }
    clEngine* run = clGameRefs::pEngine.pScript.get();
    if (!run) return -1.0;
    run->jumper->isInvincible = true;
    clJumper::metersCount = 100000;  // the trip never ends while measured
    fillPool(*run);
    const int frames = 3000;
    double busy = 0.0;
    for (int i = 0; i < frames; ++i) {
        fillPool(*run);
        if (breakdown) {
            timedSteps(session.runtime(), *breakdown);
            continue;
        }
        const auto t0 = Clock::now();
        session.step();
        busy += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    }
    if (breakdown) {
        for (double* f : {&breakdown->updates, &breakdown->physics, &breakdown->destroys, &breakdown->drawing, &breakdown->rest}) {
            *f /= frames;
        }
    }
    return busy / frames;
}

}  // namespace

int main(int argc, char** argv) {
    const bool traceAllocations = argc > 1 && std::strcmp(argv[1], "--trace-allocations") == 0;
    const double peak = peakMicrosecondsPerFrame();
    std::printf("run_sim: peak load (every pool live): %.1f us per frame (goal <= 20)\n", peak);
    PeakBreakdown breakdown;
    peakMicrosecondsPerFrame(&breakdown);
    std::printf("run_sim:   of a peak frame: updates %.1f, contacts %.1f, destroys %.1f, drawing %.1f, rest %.1f us\n",
                breakdown.updates, breakdown.physics, breakdown.destroys, breakdown.drawing, breakdown.rest);

    app::GameSession session(quiet());
    auto bot = std::make_shared<app::Bot>();
    session.runtime().setInputSource([bot](engine::Input& input) { (*bot)(input); });
    app::RunDriver driver(100);
    int frame = 0;
    for (; frame < 60 * 12; ++frame) {
        driver.beforeFrame();
        session.step();
    }
    clJumper::metersCount = 100000;  // a trip that lasts through both measurements
    // The bot plays on, however the road goes: a death would end the run being measured.
    if (clEngine* playing = clGameRefs::pEngine.pScript.get()) playing->jumper->isInvincible = true;
    const int steady = 60 * 30;
    bench::armAllocationTrace(traceAllocations);
    bench::AllocationScope allocations;
    const auto t0 = Clock::now();
    for (int i = 0; i < steady; ++i) session.step();
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    bench::armAllocationTrace(false);
    const double perFrame = static_cast<double>(allocations.count()) / steady;
    clEngine* run = clGameRefs::pEngine.pScript.get();
    std::printf("run_sim: steady run: %.3f heap allocations per frame (%llu over %d frames; goal 0)%s\n", perFrame,
                static_cast<unsigned long long>(allocations.count()), steady,
                run && run->currentState == clEngine::STATE_IDLE ? "" : " [the run had ended]");
    // The same frame without drawing: input, scene updates, contacts, destroys.
    engine::Runtime& rt = session.runtime();
    bench::armAllocationTrace(traceAllocations);
    bench::AllocationScope simulationOnly;
    for (int i = 0; i < steady; ++i) {
        rt.time().advance(app::kFixedStep);
        if (rt.manualClock()) rt.manualClock()->advanceSeconds(rt.time().unscaledFrameTime());
        rt.input().beginFrame();
        (*bot)(rt.input());
        rt.scene().update();
        rt.scene().lateUpdate();
        rt.physics().step(rt.scene());
        rt.scene().flushDestroyed();
    }
    bench::armAllocationTrace(false);
    std::printf("run_sim: steady run, simulation alone: %.3f heap allocations per frame (goal 0)\n",
                static_cast<double>(simulationOnly.count()) / steady);
    std::printf("run_sim: real-time factor: %.0fx (%.1f simulated s in %.3f s; goal >= 1500x)\n", (steady / 60.0) / seconds, steady / 60.0,
                seconds);
    return 0;
}
