#pragma once
// Commits the key-value store's queued writes once per frame, after every
// component, system and scene change of the frame has run.
#include "engine/core/engine_system.h"

namespace eng {

class KeyValueStore;

class StoreSystem : public EngineSystem {
public:
    explicit StoreSystem(KeyValueStore& store) : m_Store(store) {}
    void OnFrameEnd() override;

private:
    KeyValueStore& m_Store;
};

}  // namespace eng
