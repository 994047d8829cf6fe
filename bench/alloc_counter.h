// Counts heap allocations made by this process, so a benchmark can report allocations per
// frame. Linking alloc_counter.cpp replaces the global operator new/delete.
#pragma once

#include <cstdint>

namespace bench {

std::uint64_t allocationCount();

// While armed, the next allocation prints its call stack to standard error (once), so a
// benchmark that finds an allocation can say which call made it. Off unless asked for.
void armAllocationTrace(bool armed);
// Whether the armed trace has printed since it was last armed.
bool allocationTraced();

// Allocations made between construction and `count()`.
class AllocationScope {
public:
    AllocationScope() : start_(allocationCount()) {}
    std::uint64_t count() const { return allocationCount() - start_; }

private:
    std::uint64_t start_;
};

}  // namespace bench
