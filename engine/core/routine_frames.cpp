#include <array>
#include <new>

#include "engine/core/routine.h"

namespace eng {

namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 16;  // frames up to 1 KiB are kept

struct FreeBlock {
    FreeBlock* next;
};

// Each thread keeps its own lists; the blocks stay for the thread's life, so
// the memory kept is the most routines of each size alive at once.
struct FrameLists {
    std::array<FreeBlock*, kClasses> heads{};
    ~FrameLists() {
        for (FreeBlock* head : heads)
            while (head) {
                FreeBlock* next = head->next;
                ::operator delete(head);
                head = next;
            }
    }
};

thread_local FrameLists t_Lists;

std::size_t ClassOf(std::size_t size) {
    return (size + kClassBytes - 1) / kClassBytes - 1;
}

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (FreeBlock* block = t_Lists.heads[c]) {
        t_Lists.heads[c] = block->next;
        return block;
    }
    return ::operator new((c + 1) * kClassBytes);
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* block = static_cast<FreeBlock*>(frame);
    block->next = t_Lists.heads[c];
    t_Lists.heads[c] = block;
}

}  // namespace eng
