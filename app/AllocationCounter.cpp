/*
 * Replaces the program's global operator new and delete so that heap requests made through them
 * can be counted. The operator new forms end in one of two helpers, plain or aligned, which add
 * one to a shared atomic counter and then take memory from the C allocator. The operator delete
 * forms all go to std::free, which accepts memory from both helpers. A caller reads the count
 * before and after a piece of work and takes the difference.
 */
#include "app/AllocationCounter.h"

// Sanitizer builds keep their own operator new: drivers loaded by the window (Mesa) can bind to the
// sanitizer's allocator directly, and mixing the two is reported as a mismatch. They count nothing.
#if defined(__SANITIZE_ADDRESS__)
uint64_t allocationCount() { return 0; }
#else

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic because any thread may allocate. Relaxed order is enough, since the number guards no
// other data.
std::atomic<uint64_t> allocations{0};

void* allocate(std::size_t size) {
    // Counted before the memory is asked for, so a request that fails is in the count too.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    std::size_t a = static_cast<std::size_t>(align);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at alignment 32
    // give (20 + 31) / 32 * 32 = 32. A size of 0 rounds to 0 and takes one whole alignment unit
    // instead.
    std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
    throw std::bad_alloc();
}
}  // namespace

uint64_t allocationCount() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

// Goes through the throwing helper so that the request is counted once, and turns its bad_alloc
// into the null pointer that nothrow callers test for.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return allocateAligned(size, align);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t& tag) noexcept {
    return operator new(size, align, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

#endif  // !__SANITIZE_ADDRESS__
