/*
 * Ties the wave model to the world: water height is the object's y plus the wave offset at the
 * current world time, and enabling or disabling adds or removes the surface for rendering.
 */
#include "engine/render/ocean_surface.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace eng {

float OceanSurface::Level() const {
    return GetTransform().Position().y;
}

float OceanSurface::HeightAt(float x, float z) const {
    return Level() + m_Waves.HeightAt(x, z, static_cast<float>(GetWorld().Time().time));
}

void OceanSurface::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Of(GetWorld())) rs->Register(this);
}

void OceanSurface::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Of(GetWorld())) rs->Unregister(this);
}

}  // namespace eng
