// The renderer's allocation-free stable sort keeps equal keys in their first order.
#include "engine/stable_order.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(StableOrder, SortsByKeyAndKeepsTiesInOrder) {
    using Item = std::pair<int, char>;  // key, tag
    struct Case {
        std::vector<Item> in;
        std::vector<Item> out;
    };
    for (const Case& c : std::vector<Case>{
             {{}, {}},
             {{{1, 'a'}}, {{1, 'a'}}},
             {{{3, 'a'}, {1, 'b'}, {2, 'c'}}, {{1, 'b'}, {2, 'c'}, {3, 'a'}}},
             {{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}}, {{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}},
             {{{5, 'a'}, {5, 'b'}, {5, 'c'}}, {{5, 'a'}, {5, 'b'}, {5, 'c'}}},
         }) {
        std::vector<Item> items = c.in;
        // Only the number is compared, so the letters reveal what happens to ties: 2a 1b 2c 1d
        // must become 1b 1d 2a 2c.
        engine::stableOrder(items, [](const Item& a, const Item& b) { return a.first < b.first; });
        // Pair equality covers the letter too, so two swapped ties fail here even though their
        // keys are in order.
        EXPECT_EQ(items, c.out);
    }
}

}  // namespace
