/*
 * Gathers the ids of dead resources under one mutex, so each filed id is handed over just once.
 */
#include "engine/render/resource_id_pool.h"

namespace eng {

void ResourceIdPool::Release(uint64_t id) {
    std::lock_guard lock(m_Mutex);
    m_Released.push_back(id);
}

void ResourceIdPool::TakeReleased(std::vector<uint64_t>& out) {
    std::lock_guard lock(m_Mutex);
    out.insert(out.end(), m_Released.begin(), m_Released.end());
    m_Released.clear();
}

}  // namespace eng
