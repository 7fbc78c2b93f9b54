/*
 * Forwards a component's requests to its object and world, and raises enable callbacks or starts
 * routines only while it can be active.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

Transform& Component::GetTransform() const {
    return m_GameObject->GetTransform();
}

World& Component::GetWorld() const {
    return m_GameObject->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // On a destroyed component or an inactive object only the flag changes. The destroyed test
    // comes first, so the object is not asked then.
    if (IsDestroyed() || !m_GameObject->ActiveInHierarchy()) return;
    World& world = GetWorld();
    World::CallbackScope calls(world);
    if (enabled)
        world.AwakeAndEnable(*this);
    else
        world.DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && !IsDestroyed() && m_GameObject->ActiveInHierarchy();
}

// The caller gets an empty handle when nothing was started.
RoutineHandle Component::StartRoutine(Routine routine) {
    // Like the engine we model: a routine cannot start on an inactive component.
    if (!IsActiveAndEnabled()) return {};
    World& world = GetWorld();
    World::CallbackScope calls(world);
    return world.Routines().Start(*this, std::move(routine), world.Time());
}

void Component::StopRoutine(RoutineHandle handle) {
    GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    GetWorld().Routines().StopAll(*this);
}

}  // namespace eng
