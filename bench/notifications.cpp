// Notification delivery: cost of one posting to N observers, and heap allocations per posting.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "core/notification_center.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "flow/game_statics.h"

namespace {

class Counter : public engine::Component {
public:
    int heard = 0;
    bool receiveMessage(std::string_view name, const engine::Message* message) override {
        // Built on the first delivery and shared by every Counter, which is why dispatch is given
        // the object. A table built per call would add its own cost to each delivery measured.
        static const engine::MessageTable table{
            engine::MessageTable<Counter>::on("NTF_PAUSE", &Counter::NTF_PAUSE),
        };
        return table.dispatch(*this, name, message);
    }
    void NTF_PAUSE(const clNotification&) { ++heard; }
};

void BM_PostToObservers(benchmark::State& state) {
    resetGameStatics();
    engine::RuntimeOptions options;
    options.echoLog = false;
    engine::Runtime runtime(std::move(options));
    const int observers = static_cast<int>(state.range(0));
    for (int i = 0; i < observers; ++i) {
        auto* counter = runtime.scene().createNode("observer")->addComponent<Counter>();
        clNotificationCenter::AddObserver(counter, "NTF_PAUSE");
    }
    clNotificationCenter::PostNotification(nullptr, "NTF_PAUSE");  // warm the scratch lists
    // Opened after the nodes, the registrations and the warm-up posting, so the count covers the
    // loop's postings and not the setup.
    bench::AllocationScope allocations;
    for (auto _ : state) clNotificationCenter::PostNotification(nullptr, "NTF_PAUSE");
    state.counters["observers"] = observers;
    // An average over the loop: 500 allocations in 1,000 postings show as 0.5.
    state.counters["allocs_per_post"] =
        static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
    // An item is one delivery, not one posting: 1,000 postings to 100 observers make 100,000
    // items, so rates compare across observer counts.
    state.SetItemsProcessed(state.iterations() * observers);
    // Runs while the runtime and its scene still exist, since the local runtime is destroyed only
    // on return.
    resetGameStatics();
}
BENCHMARK(BM_PostToObservers)->Arg(1)->Arg(10)->Arg(100);

void BM_PostWithData(benchmark::State& state) {
    resetGameStatics();
    engine::RuntimeOptions options;
    options.echoLog = false;
    engine::Runtime runtime(std::move(options));
    auto* counter = runtime.scene().createNode("observer")->addComponent<Counter>();
    clNotificationCenter::AddObserver(counter, "NTF_PAUSE");
    bench::AllocationScope allocations;
    for (auto _ : state) {
        // The data is built anew in each iteration, so its construction is part of both the time
        // and the allocations reported per posting.
        clNotificationCenter::PostNotification(nullptr, "NTF_PAUSE", {{"dataStr", std::string("3")}});
    }
    state.counters["allocs_per_post"] =
        static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
    resetGameStatics();
}
BENCHMARK(BM_PostWithData);

}  // namespace

BENCHMARK_MAIN();
