#include "engine/platform/engine_systems.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_system.h"
#include "engine/tween/tween_system.h"

namespace eng {

EngineSystems InstallEngineSystems(World& world, Window* window) {
    EngineSystems s;
    s.input = &world.AddSystem<InputSystem>();
    s.physics = &PhysicsWorld::Of(world);
    s.tween = &TweenSystem::Install(world);
    AudioOptions audio;
    audio.headless = window == nullptr;
    s.audio = &world.AddSystem<AudioSystem>(audio);
    s.render = &world.AddSystem<RenderSystem>(world, window);
    if (!window) {
        // Headless frames are simulated: never wait for the clock or a display.
        s.render->SetPresentEnabled(false);
        s.render->SetFramePacing(false);
    }
    return s;
}

}  // namespace eng
