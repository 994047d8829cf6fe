// Work posted from other threads runs on the main thread, first thing in the next frame.
#include "engine/main_thread_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "test_support.h"

namespace {

// Checks that post() only stores work, and that step() runs it on the thread that calls step().
class MainThreadQueueTest : public test::RuntimeTest {};

TEST_F(MainThreadQueueTest, PostedWorkRunsOnTheMainThreadInTheNextFrame) {
    std::vector<int> ran;
    std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] {
        rt().mainQueue().post([&] {
            ranOn = std::this_thread::get_id();
            ran.push_back(1);
        });
    });
    // Once joined, the worker has certainly posted, so an empty `ran` shows that post() ran
    // nothing itself.
    worker.join();
    EXPECT_TRUE(ran.empty());
    step();
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    std::vector<int> ran;
    rt().mainQueue().post([&] {
        ran.push_back(1);
        // If this ran in the same drain, work that keeps posting itself would never let the frame
        // go on.
        rt().mainQueue().post([&] { ran.push_back(2); });
    });
    step();
    EXPECT_EQ(ran, std::vector<int>{1});
    step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(rt().mainQueue().empty());
}

}  // namespace
