/*
 * Install returns the system a world already has or adds one; OnAfterUpdate hands both frame
 * deltas to the engine.
 */
#include "engine/tween/tween_system.h"

namespace eng {

TweenSystem& TweenSystem::Install(World& world) {
    if (TweenSystem* existing = world.FindSystem<TweenSystem>()) return *existing;
    return world.AddSystem<TweenSystem>(world);
}

void TweenSystem::OnAfterUpdate() {
    const TimeState& time = m_World.Time();
    m_Engine.Tick(time.deltaTime, time.unscaledDeltaTime);
}

}  // namespace eng
