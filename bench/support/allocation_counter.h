#pragma once
// Counts heap allocations made by this process, so a benchmark can show that
// its steady-state frame allocates nothing. Linking this library replaces the
// global operator new.
#include <cstdint>

namespace bench {

uint64_t AllocationCount();

// Allocations made between construction and Count().
class AllocationScope {
public:
    AllocationScope() : m_Start(AllocationCount()) {}
    uint64_t Count() const { return AllocationCount() - m_Start; }

private:
    uint64_t m_Start;
};

}  // namespace bench
