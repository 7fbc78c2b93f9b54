/*
 * Commits the key-value store at the end of each frame.
 */
#include "engine/platform/store_system.h"

#include "engine/store/key_value_store.h"

namespace eng {

void StoreSystem::OnFrameEnd() {
    m_Store.Commit();
}

}  // namespace eng
