// A stable in-place sort for the short per-frame lists of the renderer (GUI elements, fade
// quads, cameras). std::stable_sort asks the heap for a buffer on every call; these lists hold
// a few dozen entries at most, so insertion keeps frames free of allocations.
#pragma once

#include <utility>
#include <vector>

namespace engine {

template <class T, class Less>
void stableOrder(std::vector<T>& items, Less less) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        std::size_t j = i;
        while (j > 0 && less(items[i], items[j - 1])) --j;
        if (j == i) continue;
        T moving = std::move(items[i]);
        for (std::size_t k = i; k > j; --k) items[k] = std::move(items[k - 1]);
        items[j] = std::move(moving);
    }
}

}  // namespace engine
