// Counts heap allocations made by this process, so a benchmark can report allocations per
// frame. Linking alloc_counter.cpp replaces the global operator new/delete.
#pragma once

#include <cstdint>

namespace bench {

std::uint64_t allocationCount();

// Allocations made between construction and `count()`.
class AllocationScope {
public:
    AllocationScope() : start_(allocationCount()) {}
    std::uint64_t count() const { return allocationCount() - start_; }

private:
    std::uint64_t start_;
};

}  // namespace bench
