/*
 * Routes the replaced global operator new forms through malloc or aligned_alloc, adding one to a
 * process-wide counter before each attempt, and the delete forms through free. The counter only
 * grows, so callers compare two readings of it. Once tracing is armed, the next counted allocation
 * disarms it and prints its own stack from inside operator new, while a thread-local flag keeps
 * that printing out of the count.
 */
#include "alloc_counter.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> gAllocations{0};
std::atomic<bool> gTraceArmed{false};
std::atomic<bool> gTraced{false};
// Set while the trace prints: what it allocates itself is neither counted nor traced.
thread_local bool tPrinting = false;

void printCallStack(std::size_t size) {
    tPrinting = true;
    void* frames[48];
    const int count = backtrace(frames, 48);
    std::fflush(stdout);
    std::fprintf(stderr, "first allocation (%zu bytes) made here:\n", size);
    // Frame 0 is this function, 1 the counter, 2 operator new: the caller's frames follow.
    for (int i = 3; i < count; ++i) {
        Dl_info info{};
        const char* name = nullptr;
        char* demangled = nullptr;
        if (dladdr(frames[i], &info) && info.dli_sname) {
            int status = 0;
            demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
            name = status == 0 && demangled ? demangled : info.dli_sname;
        }
        std::fprintf(stderr, "  #%-2d %p %s\n", i - 3, frames[i], name ? name : "?");
        // The demangler returns a malloc'd buffer, and `name` may point into it, so it is freed
        // only after the print; free accepts null.
        std::free(demangled);
    }
    std::fprintf(stderr, "(unnamed frames: addr2line -f -C -e <binary> <address - load address>)\n");
    tPrinting = false;
}

void count(std::size_t size) {
    if (tPrinting) return;
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // The plain load keeps the usual unarmed path cheap; the exchange lets just one thread print
    // when several allocate at once.
    if (gTraceArmed.load(std::memory_order_relaxed) && gTraceArmed.exchange(false)) {
        gTraced = true;
        printCallStack(size);
    }
}

void* allocate(std::size_t size) {
    count(size);
    // malloc(0) may return null, which would be taken for a failure here, so a zero size asks for
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    count(size);
    std::size_t a = static_cast<std::size_t>(align);
    // Rounds up to a multiple of the alignment for aligned_alloc: 40 bytes at 32 gives 71 / 32 *
    // 32 = 64. Size 0 rounds to 0, and the next line then asks for one whole alignment unit.
    std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace bench {
std::uint64_t allocationCount() { return gAllocations.load(std::memory_order_relaxed); }

void armAllocationTrace(bool armed) {
    if (armed) {
        // The unwinder loads itself on its first use, and that allocates: get it done now.
        void* warm[2];
        tPrinting = true;
        backtrace(warm, 2);
        tPrinting = false;
        // Cleared before the trace is armed, so a trace that fires at once keeps its mark.
        // Disarming leaves it alone, so the result can still be read afterwards.
        gTraced = false;
    }
    gTraceArmed = armed;
}

bool allocationTraced() { return gTraced.load(); }
}  // namespace bench

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
// Memory from malloc and aligned_alloc alike goes back through free, so these forms can ignore
// size and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
