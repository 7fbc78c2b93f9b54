/*
 * Registers a light with its world's RenderSystem while enabled; without such a system, nothing
 * happens.
 */
#include "engine/render/light.h"

#include "engine/render/render_system.h"

namespace eng {

void Light::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Of(GetWorld())) rs->Register(this);
}

void Light::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Of(GetWorld())) rs->Unregister(this);
}

}  // namespace eng
