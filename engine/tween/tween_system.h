#pragma once
// Ticks a world's tweens once per frame, after the components' Update and the
// routines and before LateUpdate, on the world's scaled and real frame times.
#include "engine/core/engine_system.h"
#include "engine/core/world.h"
#include "engine/tween/tween_engine.h"

namespace eng {

class TweenSystem final : public EngineSystem {
public:
    explicit TweenSystem(World& world, size_t initialCapacity = 256)
        : m_World(world), m_Engine(initialCapacity) {}

    // The world's tween system, added if it has none yet. Call it while the
    // world is built, not from inside a frame.
    static TweenSystem& Install(World& world);

    TweenEngine& Engine() { return m_Engine; }

    void OnAfterUpdate() override;

private:
    World& m_World;
    TweenEngine m_Engine;
};

}  // namespace eng
