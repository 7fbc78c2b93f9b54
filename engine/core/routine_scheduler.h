#pragma once
// Owns running routines and resumes them when their wait is over.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {

class Component;
struct TimeState;

class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Component& owner, Routine routine, const TimeState& time);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    void StopEverything();
    // Resumes every routine whose wait is over; called once per frame.
    void Tick(const TimeState& time);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

private:
    struct Entry {
        uint32_t id = 0;
        Routine::Handle handle;
        Component* owner = nullptr;
        Ref<Component> ownerRef;
        int64_t startFrame = 0;
        bool stopped = false;
    };
    bool Ready(Entry& e, const TimeState& time) const;
    // Marks the entry stopped (once) and takes it off its owner's count.
    void Finish(Entry& e);
    void Arm(Entry& e, const TimeState& time);
    // Runs the routine to its next wait; returns false when it finished.
    bool Resume(size_t index, const TimeState& time);
    void Compact();

    std::vector<Entry> m_Entries;
    uint32_t m_NextId = 1;
    int m_Running = -1;  // index of the routine being resumed
    bool m_NeedsCompact = false;
    bool m_Compacting = false;
};

}  // namespace eng
