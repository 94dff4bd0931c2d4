#pragma once

// Counts every heap allocation of the benchmark program: include it in exactly one source file of a
// benchmark, which then reads AllocationCount(). Every call of the malloc family is counted, whoever
// makes it (operator new, the standard library, SDL): the program's own malloc, calloc, realloc,
// aligned_alloc, posix_memalign, memalign, valloc and pvalloc stand in front of the C library's, which
// they call. Under the address sanitizer, which owns malloc, only operator new is counted.
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> g_allocations{0};
inline long AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}
inline void CountAllocation() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace bench

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLFEN_BENCH_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUILLFEN_BENCH_SANITIZED 1
#endif

#if defined(QUILLFEN_BENCH_SANITIZED)

// The counting allocator pairs operator new with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    bench::CountAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

#else

// The C library's own allocator, under the names it exports beside the public ones.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) {
    bench::CountAllocation();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    bench::CountAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    bench::CountAllocation();
    return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    bench::CountAllocation();
    return __libc_memalign(alignment, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    bench::CountAllocation();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    bench::CountAllocation();
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(std::size_t size) {
    bench::CountAllocation();
    return __libc_valloc(size);
}
void* pvalloc(std::size_t size) {
    bench::CountAllocation();
    return __libc_pvalloc(size);
}
void free(void* p) {
    __libc_free(p);
}
}

#endif
