// The stamp a node takes when its children change, shared by the node and the scene that
// creates it. Inline, so both files count from the one counter.
#pragma once

#include <cstdint>

namespace engine::detail {

// Unique across nodes too, so a stamp kept from one node never matches another's.
inline std::uint32_t nextShapeStamp() {
    static std::uint32_t counter = 0;
    return ++counter;
}

}  // namespace engine::detail
