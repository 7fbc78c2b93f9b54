/*
 * Replaces the global operator new and delete: every form of new goes through Count(), which
 * raises a counter belonging to the calling thread before malloc or aligned_alloc does the work.
 * An AllocationScope notes that counter when it is built and later subtracts the note, so scopes
 * can nest and nothing is ever reset. With tracing on, a live scope also marks its thread, and
 * Count() then prints a call stack for each allocation on it.
 */
#include "bench/support/allocation_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace {
thread_local uint64_t t_Allocations = 0;
// A depth instead of a flag, so that closing an inner scope leaves the outer one traced.
thread_local int t_TracedScopes = 0;
thread_local bool t_Tracing = false;  // inside the trace itself
const bool kTrace = std::getenv("TARNWICK_ALLOC_TRACE") != nullptr;

void Count() {
    ++t_Allocations;
    // Taking or printing the trace may itself allocate and come back here; t_Tracing stops that
    // from recursing. Such an allocation is still counted, as the increment comes first.
    if (t_TracedScopes == 0 || t_Tracing) return;
    t_Tracing = true;
    void* frames[24];
    const int n = backtrace(frames, 24);
    static const char kHeader[] = "allocation in a frame:\n";
    (void)!write(STDERR_FILENO, kHeader, sizeof(kHeader) - 1);
    // Writes straight to the descriptor; backtrace_symbols would malloc its result.
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    t_Tracing = false;
}

void* Allocate(std::size_t size) {
    Count();
    // malloc(0) may return null, which would be taken for exhausted memory, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count();
    std::size_t a = static_cast<std::size_t>(align);
    // Rounds up to a multiple of the alignment for aligned_alloc: 100 bytes at 64 become 163 / 64
    // * 64 = 128. Size 0 stays 0 and is replaced by one full alignment unit below.
    std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
    throw std::bad_alloc();
}
}  // namespace

uint64_t bench::AllocationCount() { return t_Allocations; }

bench::AllocationScope::AllocationScope() {
    if (kTrace) {
        // The first backtrace loads its unwinder, which allocates.
        static const bool warmed = [] {
            void* frame[1];
            backtrace(frame, 1);
            return true;
        }();
        (void)warmed;
        ++t_TracedScopes;
    }
    // Read last, so the warm-up's own allocations stay out of this scope's count.
    m_Start = AllocationCount();
}

bench::AllocationScope::~AllocationScope() {
    // Both counters are per thread, so a scope must end on the thread that began it.
    if (kTrace) --t_TracedScopes;
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// free() takes memory from malloc and aligned_alloc alike, so every delete can ignore size and
// alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
// The nothrow forms too (std::stable_sort's buffer uses them): every form
// must allocate as its matching delete frees.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    // An exception leaving this noexcept function would terminate the program, so failure becomes
    // null here.
    try {
        return AllocateAligned(size, align);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, align);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// The nothrow deletes run when a constructor throws after a nothrow new.
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
