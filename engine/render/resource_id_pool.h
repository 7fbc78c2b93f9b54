#pragma once
// Ids of the resources the renderer keeps GPU copies of. A dying resource
// files its id here so the renderer can free the copy on its own thread.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace eng {

class ResourceIdPool {
public:
    uint64_t Next() { return m_Next++; }
    void Release(uint64_t id);
    // Appends the ids released since the last call to out.
    void TakeReleased(std::vector<uint64_t>& out);

private:
    std::atomic<uint64_t> m_Next{1};
    std::mutex m_Mutex;
    std::vector<uint64_t> m_Released;
};

}  // namespace eng
