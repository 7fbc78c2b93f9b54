#include "engine/platform/engine_systems.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/pointer_bridge.h"
#include "engine/render/render_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"

namespace eng {

EngineSystems::EngineSystems() = default;
EngineSystems::~EngineSystems() = default;
EngineSystems::EngineSystems(EngineSystems&&) noexcept = default;
EngineSystems& EngineSystems::operator=(EngineSystems&&) noexcept = default;

EngineSystems InstallEngineSystems(World& world, Window* window) {
    EngineSystems s;
    // The UI dispatches pointers before input applies its events, so an
    // on-screen stick's write moves the player in the same frame. It draws in
    // the renderer's overlay, over the cameras.
    s.ui = &UISystem::Install(world);
    s.input = &world.AddSystem<InputSystem>();
    s.physics = &PhysicsWorld::Of(world);
    s.tween = &TweenSystem::Install(world);
    AudioOptions audio;
    audio.headless = window == nullptr;
    s.audio = &world.AddSystem<AudioSystem>(audio);
    s.render = &world.AddSystem<RenderSystem>(world, window);
    s.pointers = std::make_unique<PointerBridge>(*s.input, s.ui->Events());
    if (!window) {
        // Headless frames are simulated: never wait for the clock or a display.
        s.render->SetPresentEnabled(false);
        s.render->SetFramePacing(false);
    }
    return s;
}

}  // namespace eng
