// One engine frame over 1,000 nodes with components (update, late update, destroys, drawing
// on the headless backend): time per frame and heap allocations per frame.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace {

class Spinner : public engine::Component {
protected:
    void onUpdate() override {
        angle_ += engine::time().frameTime() * 90.0f;
        transform().setLocalRotation(engine::Quat::fromEulerDegrees(0, angle_, 0));
    }
    void onLateUpdate() override { checksum_ += transform().position().x; }

private:
    float angle_ = 0.0f;
    float checksum_ = 0.0f;
};

void BM_FrameOverNodes(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.echoLog = false;
    engine::Runtime runtime(std::move(options));
    const int nodes = static_cast<int>(state.range(0));
    // A shallow tree, like a run: folders of a few dozen objects, each with children.
    engine::Node* folder = nullptr;
    for (int i = 0; i < nodes; ++i) {
        if (i % 50 == 0) folder = runtime.scene().createNode("folder");
        engine::Node* node = runtime.scene().createNode("object", folder);
        node->transform().setLocalPosition({static_cast<float>(i % 7), 0.0f, static_cast<float>(i)});
        node->addComponent<Spinner>();
    }
    for (int i = 0; i < 10; ++i) runtime.step(1.0 / 60.0);  // warm up the reused buffers
    bench::AllocationScope allocations;
    for (auto _ : state) runtime.step(1.0 / 60.0);
    state.counters["nodes"] = nodes;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOverNodes)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
