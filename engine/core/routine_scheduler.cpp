/*
 * Runs coroutines in steps: Start resumes one up to its first wait, Arm turns a timed wait into a
 * deadline, and Tick resumes the entries that Ready accepts. Finish only marks an entry; Compact
 * later destroys the frames and closes the gaps. m_Running is the index of the routine being
 * resumed, negative for none, and Compact does nothing while it is set, so indexes hold while a
 * resumed routine starts or stops others.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace eng {

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
    Compact();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, const TimeState& time) {
    if (!routine.Valid()) return {};
    Entry e;
    e.id = m_NextId++;
    // Id 0 means an invalid handle, so the counter skips it when it wraps.
    if (m_NextId == 0) m_NextId = 1;
    // The entry now owns the frame, and Compact destroys it.
    e.handle = routine.Release();
    e.owner = &owner;
    e.ownerRef = &owner;
    e.startFrame = time.frameCount;
    m_Entries.push_back(e);
    ++owner.m_RoutineCount;
    RoutineHandle h{e.id};
    // Runs at once up to its first wait.
    const size_t index = m_Entries.size() - 1;
    // Looked up again by index after the resume, because a nested Start can grow the vector and
    // move the entries.
    if (!Resume(index, time)) Finish(m_Entries[index]);
    return h;
}

void RoutineScheduler::Arm(Entry& e, const TimeState& time) {
    auto& p = e.handle.promise();
    e.startFrame = time.frameCount;
    // The wait counts from the moment it begins: 2 seconds awaited at time 10 end at 12.
    if (p.wait == RoutineWait::Seconds) p.resumeAt = time.time + p.waitSeconds;
    if (p.wait == RoutineWait::Realtime) p.resumeAt = time.unscaledTime + p.waitSeconds;
}

bool RoutineScheduler::Resume(size_t index, const TimeState& time) {
    // A routine can start another while it runs, so the outer index is saved and put back.
    int previous = m_Running;
    m_Running = static_cast<int>(index);
    Routine::Handle h = m_Entries[index].handle;
    h.promise().wait = RoutineWait::None;
    h.resume();
    m_Running = previous;
    if (h.promise().error) {
        std::exception_ptr error = h.promise().error;
        h.promise().error = nullptr;
        // Finished before the rethrow, so a caller that catches the error does not see this
        // routine resumed again.
        Finish(m_Entries[index]);
        std::rethrow_exception(error);
    }
    if (h.done()) return false;
    Arm(m_Entries[index], time);
    return true;
}

bool RoutineScheduler::Ready(Entry& e, const TimeState& time) const {
    auto& p = e.handle.promise();
    if (time.frameCount <= e.startFrame) return false;  // never twice in the frame it waited
    switch (p.wait) {
        case RoutineWait::None:
        case RoutineWait::Frame:
            return true;
        case RoutineWait::Seconds:
            return time.time >= p.resumeAt;
        case RoutineWait::Realtime:
            return time.unscaledTime >= p.resumeAt;
        case RoutineWait::Until:
            // An empty condition counts as met; calling an empty std::function would throw.
            return !p.condition || p.condition();
    }
    return true;
}

void RoutineScheduler::Tick(const TimeState& time) {
    size_t n = m_Entries.size();  // routines started during the pass wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Entry& e = m_Entries[i];
        if (e.stopped) continue;
        // The reference reads null once the owner is freed, and the routine then ends without
        // being resumed.
        if (!e.ownerRef.Get()) {
            Finish(e);
            continue;
        }
        if (!Ready(e, time)) continue;
        if (!Resume(i, time)) Finish(m_Entries[i]);
    }
    if (m_NeedsCompact) Compact();
}

void RoutineScheduler::Finish(Entry& e) {
    // Finishing an entry again must not lower the owner's count twice, as StopAll relies on a
    // count of zero to skip its scan.
    if (e.stopped) return;
    e.stopped = true;
    m_NeedsCompact = true;
    if (Component* owner = e.ownerRef.Get()) --owner->m_RoutineCount;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (Entry& e : m_Entries)
        if (e.id == handle.id) Finish(e);
    // Inside a resumed routine the cleanup waits, since the routine may be stopping itself and its
    // frame is still in use.
    if (m_Running < 0) Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    // Most components never run a routine; switching off a big raft's
    // effects must not scan every routine once per component.
    if (owner.m_RoutineCount == 0) return;
    for (Entry& e : m_Entries)
        if (e.owner == &owner) Finish(e);
    if (m_Running < 0) Compact();
}

void RoutineScheduler::StopEverything() {
    for (Entry& e : m_Entries) Finish(e);
    if (m_Running < 0) Compact();
}

void RoutineScheduler::Compact() {
    if (!m_NeedsCompact || m_Running >= 0 || m_Compacting) return;
    m_Compacting = true;
    m_NeedsCompact = false;
    // Destroying a frame may run destructors that stop other routines, so
    // take finished entries out before destroying them.
    size_t out = 0;
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        if (m_Entries[i].stopped) {
            Routine::Handle h = m_Entries[i].handle;
            m_Entries[i].handle = {};
            if (h) h.destroy();
        } else {
            // Live entries slide down in order: with the middle one of three stopped, the last
            // moves from index 2 to 1.
            m_Entries[out++] = m_Entries[i];
        }
    }
    m_Entries.resize(out);
    m_Compacting = false;
    // Destructors run above may have finished more entries, which sets the flag again and needs
    // another pass.
    if (m_NeedsCompact) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

// Leaves out entries that are finished but not yet compacted.
size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace eng
