#pragma once
// Counts the heap allocations made on this thread while a probe is alive. The sanitizer build the
// suite runs in reports every allocation of its allocator to an installed hook; in other builds
// nothing is counted and available() is false, so the tests that need a count skip.
#include <cstddef>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace cc::test {

class AllocationProbe {
public:
    AllocationProbe() {
        installHooks();
        start_ = counted();
        active() = true;
    }
    ~AllocationProbe() { active() = false; }
    AllocationProbe(const AllocationProbe&) = delete;
    AllocationProbe& operator=(const AllocationProbe&) = delete;

    static bool available() {
#if defined(__SANITIZE_ADDRESS__)
        return true;
#else
        return false;
#endif
    }
    /// Allocations since the probe was made.
    size_t count() const { return counted() - start_; }

private:
    static bool& active() {
        thread_local bool on = false;
        return on;
    }
    static size_t& counted() {
        thread_local size_t n = 0;
        return n;
    }
    static void onAllocation(const volatile void*, size_t) {
        if (active()) ++counted();
    }
    static void onFree(const volatile void*) {}
    static void installHooks() {
#if defined(__SANITIZE_ADDRESS__)
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(onAllocation, onFree) != 0;
        (void)installed;
#endif
    }

    size_t start_ = 0;
};

/// Skips the test where allocations cannot be counted.
#define CC_NEEDS_ALLOCATION_COUNT()                                                       \
    if (!::cc::test::AllocationProbe::available()) GTEST_SKIP() << "allocations are counted only in sanitizer builds"

}  // namespace cc::test
