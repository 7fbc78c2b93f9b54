#pragma once
// Counts heap allocations made by the calling thread, so a benchmark can
// show that its steady-state frame allocates nothing (worker threads, such
// as music synthesis, are not the frame's). Linking this library replaces
// the global operator new.
//
// With TARNWICK_ALLOC_TRACE set, each allocation inside a traced scope
// prints its call stack to stderr: the way to find what still allocates.
#include <cstdint>

namespace bench {

uint64_t AllocationCount();

// Allocations made between construction and Count().
class AllocationScope {
public:
    AllocationScope();
    ~AllocationScope();
    uint64_t Count() const { return AllocationCount() - m_Start; }

private:
    uint64_t m_Start;
};

}  // namespace bench
